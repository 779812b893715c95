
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
WRK1:V;
PL1:PTR;
FLAG1:BOOLEAN;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
(* inicializaciq LAST-perem.*) 
{$IFNDEF NOPRINTS} 
(* CALL #L *) 
WITH PL1 DO BEGIN  
    PTRTYPE:=PACKEDLIST; NEL:=1; CEL:= cnst[2] .SA ; 
    PLISTSIZE:=  1 ; END; 
MR[2](wrk1.SA,FLAG1,PL1);(* #R*) ; 
if out_screen then PSCR( wrk1 .SA) else POUT( wrk1 .SA) 
{$ENDIF} ; 
   98:; 
   99: EPILOG; 
 END. 
