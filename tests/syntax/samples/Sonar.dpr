(* A library. *)
library Sonar;

uses
  Port.Charts in 'Port.Charts.pas';

function Ping: Integer; stdcall; export;
begin
  Result := 40;
end;

exports
  Ping name 'pingW';

begin
end.
