(* ****************************************** *) 
(*      KROLT/PASCAL COMPILER                 *) 
(* ****************************************** *) 
PROGRAM MAIN; 
USES DEFINE,DEFPAGE,USEPASU,NEF,C1,C2,C3,C4,TOLP_C,TOLP_N; 
LABEL 98,99;VAR REZ1:A;SUCCESS1:BOOLEAN;K:INTEGER;X:MPD;      
LOC1:V;(* $L*) 
LOC2:V;(* $T*) 
LOC3:V;(* $M*) 
LOC4:V;(* $S*) 
LOC5:V;(* $E*) 
WRK1:V;
WRK2:V;
WRK3:V;
PL1:PTR;
PL2:PTR;
FLAG1:BOOLEAN;
LABEL 
101 ,
102 ; 
BEGIN 
   PROLOG; 
   ACON; 
   ACOP; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $L*) 
LOC2.SA:=NULL;(* $T*) 
LOC3.SA:=NULL;(* $M*) 
LOC4.SA:=NULL;(* $S*) 
LOC5.SA:=NULL;(* $E*) 
(* inicializaciq LAST-perem.*) 
GLOB2_1.SA:=NULL;
(* operator := *) 
 WRK1 .SA :=NULL; 
LCONC( WRK1 .SA, CNST[2] .SA); 
MKNUMB( 21 , WRK2 .SA); 
LCONC( WRK1 .SA, WRK2 .SA); 
LCONC( WRK1 .SA, CNST[4] .SA); 
LOC1 .SA:= WRK1 .SA ;
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC1 .SA) else POUT( LOC1 .SA) ; 
{$ENDIF} ;
(* CALL #COUNT *) 
INDXOP( 2,FALSE,NULL, LOC1 .SA, WRK2 .SA); 
WITH PL1 DO BEGIN 
    PTRTYPE:=PACKEDLIST; NEL:=1; CEL:= WRK2 .SA ; 
    PLISTSIZE:= 1 ; END; 
MR[2]( WRK3 .SA,FLAG1,PL1);(* #COUNT*) ;
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( WRK3 .SA) else POUT( WRK3 .SA) ; 
{$ENDIF} ;
(* CALL #COUNT *) 
WITH PL1 DO BEGIN 
    PTRTYPE:=PACKEDLIST; NEL:=1; CEL:= CNST[2] .SA ; 
    PLISTSIZE:= 1 ; END; 
MR[2]( WRK3 .SA,FLAG1,PL1);(* #COUNT*) ;
{$IFNDEF NOPRINTS} 
IF FLAG1 THEN if out_screen then WRITELN('T') else WRITELN(OUT,'T')
 ELSE if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL');
{$ENDIF} ;
(* operator := *) 
 WRK1 .SA :=NULL; 
ADDEL(ACNST[3],FALSE,NULL, CNST[2] .SA, WRK1 .SA); 
LOC2 .SA:= WRK1 .SA ;
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN('it''s here')
else WRITELN(OUT,'it''s here') ;
{$ENDIF} ;
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( LOC2 .SA) else POUT( LOC2 .SA) ; 
{$ENDIF} ;
SELOP(ACNST[3],FALSE,NULL, LOC2 .SA, WRK1 .SA); 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( WRK1 .SA) else POUT( WRK1 .SA) ; 
{$ENDIF} ;
OPN(ACNST[ 2 ], CNST[3] .SA ) ;
OUTATM(ACNST[ 2 ], 
'x''y',TRUE, TRUE); 
OUTXT(ACNST[ 2 ], LOC1 .SA , FALSE, TRUE); 
(* LOOP over 12 numbers: the line breaks at 80 columns *) 
LOC4.NU := 0;
(*LOOP*)WHILE TRUE DO BEGIN 
IF LOC4.NU >= 12 THEN GOTO 101;
LOC4.NU := LOC4.NU + 1;
MKNUMB( LOC4.NU * 1111111 , WRK2 .SA); 
OUTXT(ACNST[ 2 ], WRK2 .SA , FALSE, TRUE); 
END; 101 :(*END LOOP*) ;
CLSFIL(ACNST[ 2 ]) ;
INDXOP( 9,FALSE,NULL, LOC1 .SA, WRK2 .SA); 
(* #PARM *) 
BLTIN( WRK1 ,FLAG1, NULL , 23 ); 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( WRK1 .SA) else POUT( WRK1 .SA) ; 
{$ENDIF} ;
(* operator SAVE *) 
LOASAV( LOC1 , CNST[5] .SA, 1 ) ;
(* operator LOAD *) 
LOASAV( LOC3 , CNST[5] .SA, 0 ) ;
(* operaciq = *) WRK1 .BO:= EQOP(0, LOC1 .SA, LOC3 .SA) ; 
{$IFNDEF NOPRINTS} 
IF WRK1 .BO THEN if out_screen then WRITELN('T') else WRITELN(OUT,'T')
 ELSE if out_screen then WRITELN('NULL') else WRITELN(OUT,'NULL');
{$ENDIF} ;
(* a list of 20000 numbers, walked and summed *) 
LOC5.SA := NULL;
LOC4.NU := 0;
(*LOOP*)WHILE TRUE DO BEGIN 
IF LOC4.NU >= 20000 THEN GOTO 102;
LOC4.NU := LOC4.NU + 1;
MKNUMB( LOC4.NU , WRK2 .SA); 
LCONC( LOC5 .SA, WRK2 .SA); 
END; 102 :(*END LOOP*) ;
LOC4.NU := 0;
FIRST( LOC5 .SA,PL2);
WHILE PL2.NEL<>0 DO BEGIN
LOC4.NU := LOC4.NU + NUMVAL(PL2.CEL);
NEXT(PL2) END;
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN( LOC4 .NU) else  WRITELN(OUT, LOC4 .NU) ; 
{$ENDIF} ;
INDXOP( -1,FALSE,NULL, LOC5 .SA, WRK1 .SA); 
{$IFNDEF NOPRINTS} 
if out_screen then PSCR( WRK1 .SA) else POUT( WRK1 .SA) ; 
{$ENDIF} ;
   98:; 
   99: EPILOG; 
 END. 
