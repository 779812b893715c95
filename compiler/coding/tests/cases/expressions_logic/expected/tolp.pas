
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
LOC1:V;(* $D*) 
LOC2:V;(* $X*) 
LOC3:V;(* $Y*) 
LOC4:V;(* $E*) 
LOC5:V;(* $F*) 
LOC6:V;(* $N*) 
LOC7:V;(* $G*) 
LOC8:V;(* $H*) 
WRK1:V;
WRK2:V;
WRK3:V;
WRK4:V;
WRK5:V;
PL1:PTR;
FLAG1:BOOLEAN;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $D*) 
LOC2.SA:=NULL;(* $X*) 
LOC3.SA:=NULL;(* $Y*) 
LOC4.SA:=NULL;(* $E*) 
LOC5.SA:=NULL;(* $F*) 
LOC6.SA:=NULL;(* $N*) 
LOC7.SA:=NULL;(* $G*) 
LOC8.SA:=NULL;(* $H*) 
(* inicializaciq LAST-perem.*) 
(* operator := *) 
wrk1 .BO:= LOC2 .SA=NULL; 
IF NOT wrk1 .BO THEN wrk2 .BO:=FALSE ELSE BEGIN wrk2 .BO:= LOC3 .SA<>NULL 
;END(*log*); 
IF wrk2 .BO THEN wrk3 .BO:=TRUE ELSE BEGIN wrk3 .BO:=FALSE END; 
IF wrk3 .BO THEN wrk4 .SA:=CNST[1].SA ELSE wrk4 .SA:=NULL; 
LOC1 .SA:= wrk4 .SA ; 
(* operator := *) 
(* operaciq = *) wrk1 .BO:= FALSE ; 
IF wrk1 .BO THEN wrk2 .SA:=CNST[1].SA ELSE wrk2 .SA:=NULL; 
LOC4 .SA:= wrk2 .SA ; 
(* operator := *) 
wrk1 .NU:=- NUMVAL( LOC6 .SA) ; 
wrk2 .NU:= wrk1 .NU * 2 ; 
wrk3 .NU:= wrk2 .NU DIV 3 ; 
wrk4 .BO:= wrk3 .NU < NUMVAL( LOC2 .SA) ; 
IF wrk4 .BO THEN wrk5 .SA:=CNST[1].SA ELSE wrk5 .SA:=NULL; 
LOC5 .SA:= wrk5 .SA ; 
(* operator := *) 
(* operaciq = *) wrk1 .BO:= EQOP(0, LOC2 .SA , LOC3 .SA ) ; 
IF wrk1 .BO THEN wrk2 .SA:=CNST[1].SA ELSE wrk2 .SA:=NULL; 
wrk3 .BO:=COMPARE( 1 , wrk2 .SA , LOC2 .SA ); 
IF wrk3 .BO THEN wrk4 .SA:=CNST[1].SA ELSE wrk4 .SA:=NULL; 
LOC7 .SA:= wrk4 .SA ; 
(* operator := *) 
wrk2 .BO:=FALSE; 
IF wrk2 .BO THEN wrk3 .SA:=CNST[1].SA ELSE wrk3 .SA:=NULL; 
LOC8 .SA:= wrk3 .SA ; 
   98:; 
   99: EPILOG; 
 END. 
