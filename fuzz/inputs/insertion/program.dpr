program P;
uses
	A.B  in 'a.pas' {Form1},
  C in 'c' + #46'pas' // last
;
begin end.