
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
WRK1:V;
WRK2:V;
PL1:PTR;
FLAG1:BOOLEAN;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 
(* inicializaciq LAST-perem.*) 
(* CALL_PAS *) 
(* USER:*) WRITELN(1); { two }   ; 
(* operator := *) 
(* CALL_PAS *) 
USE_1(LOC1.SA,NULL,NULL,wrk2.SA);; 
LOC1 .SA:= wrk2 .SA ; 
   98:; 
   99: EPILOG; 
 END. 
