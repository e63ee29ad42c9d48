unit U;
interface // ä
const A = 1;
  implementation {$IFDEF X} uses B; {$ENDIF}
end.