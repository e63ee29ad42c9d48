unit Heating;

interface

uses
  Acme.Temperatures,
  Rooms;

function SetPoint(Room: TRoom; Boost: Integer): TCelsius;

implementation

const
  Hottest = 28;

function SetPoint(Room: TRoom; Boost: Integer): TCelsius;
begin
  // Press Shift+Ctrl+A on the name that no used unit declares.
  Result := Clamp(Comfort[Room] + Boost, FrostPoint, Hottest);
end;

end.
