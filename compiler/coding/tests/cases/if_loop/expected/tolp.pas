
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
WRK1:V;
PL1:PTR;
LABEL 
101 , 
102 , 
103 ; 
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $L*) 
(* inicializaciq LAST-perem.*) 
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
(*LOOP*)WHILE TRUE DO BEGIN 
(*BREAK*)GOTO 102 ; 
END; 102 :(*END LOOP*) ; 
(*BREAK*)GOTO 103 ; 
END; 103 :(*END LOOP*) ; 
   98:; 
   99: EPILOG; 
 END. 
