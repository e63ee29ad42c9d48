program Thermostat;

{$APPTYPE CONSOLE}

uses
  Heating in 'Heating.pas',
  Rooms in 'Rooms.pas';

begin
  Writeln('The bathroom is set to ', SetPoint(Bathroom, 6):0:1, ' degrees.');
end.
