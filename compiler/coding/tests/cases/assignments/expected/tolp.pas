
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
LOC1:V;(* $X*) 
LOC2:V;(* $T*) 
LOC3:V;(* $N*) 
WRK1:V;
WRK2:V;
PL1:PTR;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 
LOC2.SA:=NULL;(* $T*) 
LOC3.SA:=NULL;(* $N*) 
(* inicializaciq LAST-perem.*) 
(* operator := *) 
wrk2 .SA :=NULL; 
MKNUMB( 1 , wrk1 .SA); 
LCONC( wrk2 .SA , wrk1 .SA ); 
LOC1 .SA:= wrk2 .SA ; 
(* operator := *) 
SETIND( 1 ,FALSE,NULL, LOC1 .SA , cnst[2] .SA ) ; 
(* operator := *) 
SETSEL( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , cnst[3] .SA ) ; 
(* operator !.:= *) 
LCONC( LOC1 .SA, cnst[4] .SA ) ; 
(* operator !.:= *) 
INDXOP( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA); LCONC( wrk1 .SA, cnst[5] .SA ); 
SETIND( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA) ; 
(* operator !.:= *) 
SELOP( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA);LCONC( wrk1 .SA, cnst[6] .SA 
); SETSEL( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA) ; 
(* operator +:= *) 
ADDNUM( LOC3 .SA, 2 ) ; 
(* operator +:= *) 
INDXOP( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA);ADDNUM( wrk1 .SA, NUMVAL( LOC3 .SA) 
);SETIND( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA) ; 
(* operator +:= *) 
SELOP( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA);ADDNUM( wrk1 .SA, 3 );SETSEL(
 ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA) ; 
(* operator !!:= *) 
LCONC( LOC1 .SA, cnst[7] .SA ); 
IF LOC1 .SA<>NULL THEN LCONC( LOC1 .SA, cnst[8] .SA ); ; 
(* operator !!:= *) 
SELOP( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA); CONCOP( wrk1 .SA, LOC1 .SA 
); SETSEL( ACNST[ 2 ],FALSE,NULL, LOC2 .SA , wrk1 .SA) ; 
(* operator ++:= *) 
wrk2 := LOC2 ; 
MKNUMB( 1 , wrk1 .SA); 
ADDEL( ACNST[ 2 ],FALSE,NULL, wrk1 .SA , LOC2 .SA); ; 
(* operator ++:= *) 
INDXOP( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA); ADDTRE( wrk1 .SA, LOC2 .SA ); 
SETIND( 1 ,FALSE,NULL, LOC1 .SA , wrk1 .SA) ; 
   98:; 
   99: EPILOG; 
 END. 
