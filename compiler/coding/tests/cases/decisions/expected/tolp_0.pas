
{F+} 
Unit tolp_0 ; 
Interface Uses Define,Defpage; 
Procedure R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #R*) 
Procedure R3(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #E*) 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #R   *) 
 PROCEDURE R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
LOC1:V;(* $X*) 
PL1:PTR;
LABEL 
101 , 
102 , 
103 ; 
BEGIN {$IFDEF XX} D( 2 ,1);{$ENDIF} 
(* sohranitx GLOB *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 

(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);
IF NOT SUCCESS1 THEN GOTO 101 ; 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 
(* ONFAIL-dejstwiq *) 
{$IFNDEF NOPRINTS} 
if out_screen then WRITELN('no')
else WRITELN(OUT,'no')
{$ENDIF} ; 
(* FAIL *) REZ1:=NULL;SUCCESS1:=FALSE; 
IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1); (*wyhod iz der.ili sp.*) 
GOTO 103 ; 
103 :; 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 

(* shablon peremennoj *) 
SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;
IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);
LOC1 .SA:=REZ1; 
IF NOT SUCCESS1 THEN GOTO 102 ; 

(* RETURN-op. *) 
REZ1 := LOC1 .SA ;GOTO 98 ; 
GOTO 99; 102 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
{$IFDEF XX} D( 2 ,2);{$ENDIF} 
END;(* RULE *) 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #E   *) 
 PROCEDURE R3(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
PL1:PTR;
LABEL 
101 , 
102 ; 
BEGIN {$IFDEF XX} D( 3 ,1);{$ENDIF} 
(* sohranitx GLOB *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 

(* shablon atoma *) ATMPAT(ACNST[3],PL1,REZ1,SUCCESS1);
IF NOT SUCCESS1 THEN GOTO 102 ; 

(* RETURN-op. *) 
REZ1 := cnst[3] .SA ;GOTO 98 ; 
GOTO 99; 102 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
{$IFDEF XX} D( 3 ,2);{$ENDIF} 
END;(* RULE *) 
END. 
