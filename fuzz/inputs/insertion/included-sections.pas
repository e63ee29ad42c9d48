unit U;
interface
{$I a}
{$IFDEF X}{$I c}{$ENDIF}
(*$I b*)
end.~const A = 1;~implementation uses B;~type T = Byte;