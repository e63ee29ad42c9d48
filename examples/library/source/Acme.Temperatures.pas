unit Acme.Temperatures;

interface

type
  TCelsius = Double;

const
  FrostPoint = 5;

function ToFahrenheit(Value: TCelsius): Double;

implementation

function ToFahrenheit(Value: TCelsius): Double;
begin
  Result := Value * 9 / 5 + 32;
end;

end.
