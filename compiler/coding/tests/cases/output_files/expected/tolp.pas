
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
LOC2:V;(* $Y*) 
WRK1:V;
PL1:PTR;
BEGIN  
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 
LOC2.SA:=NULL;(* $Y*) 
(* inicializaciq LAST-perem.*) 
OPN(ACNST[ 2 ], cnst[2] .SA ) ; 
OUTATM(ACNST[ 2 ], 
'a',TRUE, TRUE); 
OUTATM(ACNST[ 2 ], 
'b',FALSE, FALSE); 
OUTXT(ACNST[ 2 ], LOC1 .SA , FALSE, FALSE); ; 
OUTATM(ACNST[ 2 ], 
'c',FALSE, TRUE); 
OUTXT(ACNST[ 2 ], LOC1 .SA , FALSE, TRUE); ; 
OUTXT(ACNST[ 2 ],NULL,TRUE,FALSE) ; 
OUTXT(ACNST[ 2 ], cnst[3] .SA , TRUE, TRUE); ; 
CLSFIL(ACNST[ 2 ]) ; 
(* operator SAVE *) 
LOASAV( LOC1 , cnst[4] .SA, 1 
) ; 
(* operator LOAD *) 
LOASAV( LOC2 , cnst[4] .SA, 0 
) ; 
(* operator SAVE *) 
(* newernaq specifikaciq fajla w SAVE !!!!!*) 
LOASAV( LOC1 , NULL, 1 
) ; 
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN( 7 ) else  WRITELN(OUT, 7 ) 
{$ENDIF} ; 
{$IFNDEF NOPRINTS} 
(* operaciq = *) wrk1 .BO:= EQOP(0, LOC1 .SA , LOC2 .SA ) ; 
IF wrk1 .BO THEN 
if out_screen then WRITELN('T') else WRITELN(OUT,'T') 
 ELSE 
if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL') 
{$ENDIF} ; 
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL') 
{$ENDIF} ; 
(* operator SAVE *) 
LOASAV( LOC2 , cnst[5] .SA, 2 
) ; 
   98:; 
   99: EPILOG; 
 END. 
