unit Acme.Ranges;

interface

type
  TRange = record
    Least, Most: Double;
  end;

function Clamp(Value, Least, Most: Double): Double;
function Inside(Value: Double; const Range: TRange): Boolean;

implementation

function Clamp(Value, Least, Most: Double): Double;
begin
  if Value < Least then Exit(Least);
  if Value > Most then Exit(Most);
  Result := Value;
end;

function Inside(Value: Double; const Range: TRange): Boolean;
begin
  Result := Clamp(Value, Range.Least, Range.Most) = Value;
end;

end.
