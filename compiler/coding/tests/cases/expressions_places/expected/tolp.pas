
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
LOC1:V;(* $A*) 
LOC2:V;(* $X*) 
LOC3:V;(* $I*) 
LOC4:V;(* $B*) 
LOC5:V;(* $C*) 
LOC6:V;(* $G*) 
LOC7:V;(* $H*) 
LOC8:V;(* $K*) 
WRK1:V;
WRK2:V;
WRK3:V;
WRK4:V;
PL1:PTR;
FLAG1:BOOLEAN;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $A*) 
LOC2.SA:=NULL;(* $X*) 
LOC3.SA:=NULL;(* $I*) 
LOC4.SA:=NULL;(* $B*) 
LOC5.SA:=NULL;(* $C*) 
LOC6.SA:=NULL;(* $G*) 
LOC7.SA:=NULL;(* $H*) 
LOC8.SA:=NULL;(* $K*) 
(* inicializaciq LAST-perem.*) 
(* operator := *) 
wrk1 .NU:= NUMVAL( LOC3 .SA) + 1 ; 
INDXOP( wrk1 .NU,FALSE,NULL, LOC2 .SA , wrk2 .SA); 
SELOP( ACNST[ 2 ],FALSE,NULL, wrk2 .SA , wrk3 .SA); 
LOC1 .SA:= wrk3 .SA ; 
(* operator := *) 
wrk1 .SA :=NULL; 
LCONC( wrk1 .SA , cnst[3] .SA ); 
(* operaciq :: *) wrk2 .SA:=NULL; 
IF wrk1 .SA<>NULL THEN BEGIN POINTS( wrk1 .SA,X.SA); 
X.SMTD^.NAME:= cnst[2] .SA ; wrk2 := wrk1 END; 
LOC4 .SA:= wrk2 .SA ; 
(* operator := *) 
COPYOP( LOC2 .SA , wrk1 .SA); 
LOC5 .SA:= wrk1 .SA ; 
(* operator := *) 
BLTIN(wrk1,FLAG1,LOC2.SA,15); 
BLTIN(wrk2,FLAG1,LOC2.SA,3); 
wrk3 .NU:= wrk1 .NU + NUMVAL( wrk2 .SA) ; 
MKNUMB( wrk3 .NU , wrk4 .SA); 
LOC6 .SA:= wrk4 .SA ; 
(* operator := *) 
wrk1 .SA:=NULL; 
LCONC( wrk1 .SA , LOC2 .SA ); 
LCONC( wrk1 .SA , cnst[4] .SA ); 
FIRST(wrk1.SA,PL1);IMPLOD(PL1,wrk1.SA); 
LOC7 .SA:= wrk1 .SA ; 
(* operator := *) 
IF LOC2 .SA =NULL THEN wrk1 .SA:=NULL ELSE EXPLOD( LOC2 .SA , wrk1 .SA) ; 
LOC8 .SA:= wrk1 .SA ; 
   98:; 
   99: EPILOG; 
 END. 
