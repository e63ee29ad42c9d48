unit U; {$I a} interface uses {$IFDEF NS} A {$I b}; {$ELSE} B; {$ENDIF}
implementation uses {$I c} E; end.~{$DEFINE NS}~, C {$IFDEF X}, F{$ENDIF}~D {$I b},