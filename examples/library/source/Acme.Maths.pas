unit Acme.Maths;

interface

type
  TRounding = (rdDown, rdNearest, rdUp);

function Clamp(Value, Least, Most: Integer): Integer;
function Mean(const Values: array of Double): Double;

implementation

function Clamp(Value, Least, Most: Integer): Integer;
begin
  Result := Value;
  if Result < Least then Result := Least;
  if Result > Most then Result := Most;
end;

function Mean(const Values: array of Double): Double;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to High(Values) do
    Result := Result + Values[I] / Length(Values);
end;

end.
