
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
LOC1:V;(* $Y*) 
LOC2:V;(* $X*) 
WRK1:V;
WRK2:V;
WRK3:V;
WRK4:V;
PL1:PTR;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $Y*) 
LOC2.SA:=NULL;(* $X*) 
(* inicializaciq LAST-perem.*) 
(* operator := *) 
wrk4 .SA:= LOC2 .SA ; 
MKNUMB( 1 , wrk1 .SA); 
ADDEL( ACNST[ 2 ],FALSE,NULL, wrk1 .SA , wrk4 .SA); 
wrk2 .SA :=NULL; 
LCONC( wrk2 .SA , cnst[2] .SA ); 
ADDEL( ACNST[ 3 ],FALSE,NULL, wrk2 .SA , wrk4 .SA); 
IF LOC2 .SA <>NULL THEN BEGIN POINTR( LOC2 .SA ,X.SA); 
IF X.SMTD^.DTYPE<>TREEMAIN THEN wrk4 .SA:=NULL END; 
LOC1 .SA:= wrk4 .SA ; 
   98:; 
   99: EPILOG; 
 END. 
