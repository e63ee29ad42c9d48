// A program, with the old list of files after its name.
program Ferry(Input, Output);

uses
  Port.Harbour in 'src\Port.Harbour.pas',
  Timetable;

var
  Crossings: Integer;

begin
  Crossings := 2;
  Sail(Crossings)
end.
