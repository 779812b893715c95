
(* ****************************************** *) 
(*      KROLT/PASCAL COMPILER                 *) 
(*  VAX/VMS & OMSI/RSX & MS/DOS & MS-WINDOWS  *) 
(*  & UNIX/SUN         V 2.45 October 1993    *) 
(*  Coding pass krl_cod of the KROLT          *) 
(*  environment for Linux, written in C++     *) 
(*  on the KROLT run-time library             *) 
(* ****************************************** *) 
PROGRAM MAIN; 
USES DEFINE,DEFPAGE,USEPASU,NEF,C1,C2,C3,C4,TOLP_C,TOLP_N; 
LABEL 98,99;VAR REZ1:A;SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;      
LOC1:V;(* $L*) 
LOC2:V;(* $E*) 
LOC3:V;(* $S*) 
LOC4:V;(* $B*) 
WRK1:V;
WRK2:V;
PL1:PTR;
FLAG1:BOOLEAN;
LABEL 
101 , 
102 , 
103 , 
104 , 
105 ; 
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $L*) 
LOC2.SA:=NULL;(* $E*) 
LOC3.SA:=NULL;(* $S*) 
LOC4.SA:=NULL;(* $B*) 
(* inicializaciq LAST-perem.*) 
(* operator := *) 
wrk1 .SA :=NULL; 
LCONC( wrk1 .SA , cnst[2] .SA ); 
LCONC( wrk1 .SA , cnst[3] .SA ); 
LOC1 .SA:= wrk1 .SA ; 
(* IF-operator *) 
(* operaciq = *) wrk1 .BO:= LOC1 .SA =NULL ; 
IF wrk1 .BO THEN 
BEGIN 
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN('empty')
else WRITELN(OUT,'empty')
{$ENDIF} ; 
GOTO 101 
END; 
BEGIN 
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN('three')
else WRITELN(OUT,'three')
{$ENDIF} ; 
END; 
101 : ; 
(*LOOP*)WHILE TRUE DO BEGIN 
(*BREAK*)GOTO 102 ; 
END; 102 :(*END LOOP*) ; 
(*FORALL-op.*) 
IF  LOC1 .SA =NULL THEN GOTO  103 ; 
POINTR ( LOC1 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  103 ;END;  
FIRST(LOC1.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
LOC2.SA:=PL1.CEL 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC2.SA);
END; 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC2 .SA) else POUT( LOC2 .SA) 
{$ENDIF} ; 
NEXT(PL1) END;103 :(*END FORALL*) ; 
(*FORALL-op.*) 
wrk2 .SA :=NULL; 
MKNUMB( 1 , wrk1 .SA); 
ADDEL( ACNST[ 2 ],FALSE,NULL, wrk1 .SA , wrk2 .SA ); 
IF  wrk2 .SA =NULL THEN GOTO  104 ; 
POINTR ( wrk2 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  104 ;END;  
FIRST(wrk2.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
begin ER(26); goto 104 end 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC3.SA);
LOC4.SA:=PL1.CEL 
END; 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC4 .SA) else POUT( LOC4 .SA) 
{$ENDIF} ; 
NEXT(PL1) END;104 :(*END FORALL*) ; 
(*FORALL-op.*) 
BLTIN(wrk1,FLAG1,LOC1.SA,15); 
MKNUMB( wrk1 .NU , wrk2 .SA); 
IF  wrk2 .SA =NULL THEN GOTO  105 ; 
POINTR ( wrk2 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  105 ;END;  
FIRST(wrk2.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
LOC2.SA:=PL1.CEL 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC2.SA);
END; 
(*BREAK*)GOTO 105 ; 
NEXT(PL1) END;105 :(*END FORALL*) ; 
   98:; 
   99: EPILOG; 
 END. 
