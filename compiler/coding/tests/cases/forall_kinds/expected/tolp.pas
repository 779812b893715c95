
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
LOC1:V;(* $E*) 
LOC2:V;(* $S*) 
LOC3:V;(* $B*) 
WRK1:V;
WRK2:V;
PL1:PTR;
FLAG1:BOOLEAN;
LABEL 
101 , 
102 , 
103 ; 
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $E*) 
LOC2.SA:=NULL;(* $S*) 
LOC3.SA:=NULL;(* $B*) 
(* inicializaciq LAST-perem.*) 
(*FORALL-op.*) 
wrk1 .SA :=NULL; 
LCONC( wrk1 .SA , cnst[2] .SA ); 
LCONC( wrk1 .SA , cnst[3] .SA ); 
IF  wrk1 .SA =NULL THEN GOTO  101 ; 
POINTR ( wrk1 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  101 ;END;  
FIRST(wrk1.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
LOC1.SA:=PL1.CEL 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC1.SA);
END; 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC1 .SA) else POUT( LOC1 .SA) 
{$ENDIF} ; 
NEXT(PL1) END;101 :(*END FORALL*) ; 
(*FORALL-op.*) 
wrk2 .SA :=NULL; 
MKNUMB( 1 , wrk1 .SA); 
ADDEL( ACNST[ 2 ],FALSE,NULL, wrk1 .SA , wrk2 .SA ); 
IF  wrk2 .SA =NULL THEN GOTO  102 ; 
POINTR ( wrk2 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  102 ;END;  
FIRST(wrk2.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
begin ER(26); goto 102 end 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC2.SA);
LOC3.SA:=PL1.CEL 
END; 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC3 .SA) else POUT( LOC3 .SA) 
{$ENDIF} ; 
NEXT(PL1) END;102 :(*END FORALL*) ; 
(*FORALL-op.*) 
BLTIN(wrk1,FLAG1,LOC1.SA,15); 
MKNUMB( wrk1 .NU , wrk2 .SA); 
IF  wrk2 .SA =NULL THEN GOTO  103 ; 
POINTR ( wrk2 .SA ,X.SA);  
IF (X.SMLD^.DTYPE<>LISTMAIN)AND(X.SMLD^.DTYPE<>TREEMAIN) 
  THEN BEGIN ER(24);GOTO  103 ;END;  
FIRST(wrk2.SA,PL1);
WHILE PL1.NEL<>0 DO BEGIN
    IF PL1.PTRTYPE=PTRLIST THEN 
LOC1.SA:=PL1.CEL 
   ELSE BEGIN
  MKATOM(PL1.ARC,IDATOM,LOC1.SA);
END; 
(*BREAK*)GOTO 103 ; 
NEXT(PL1) END;103 :(*END FORALL*) ; 
   98:; 
   99: EPILOG; 
 END. 
