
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
PL1:PTR;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 
(* inicializaciq LAST-perem.*) 
{$IFNDEF NOPRINTS} 
(* operaciq = *) wrk1 .BO:= FALSE ; 
IF wrk1 .BO THEN 
if out_screen then WRITELN('T') else WRITELN(OUT,'T') 
 ELSE 
if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL') 
{$ENDIF} ; 
{$IFNDEF NOPRINTS} 
(* operaciq <> *) wrk1 .BO:= TRUE ; 
IF wrk1 .BO THEN 
if out_screen then WRITELN('T') else WRITELN(OUT,'T') 
 ELSE 
if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL') 
{$ENDIF} ; 
(* operator SAVE *) 
(* newernaq specifikaciq fajla w SAVE !!!!!*) 
LOASAV( LOC1 , NULL, 2 
) ; 
   98:; 
   99: EPILOG; 
 END. 
