
{F+} 
Unit tolp_0 ; 
Interface Uses Define,Defpage; 
Procedure R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #ONE*) 
Procedure R3(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #TWO*) 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #ONE   *) 
 PROCEDURE R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
WRK1:V;
OLDGLOB2_1:V;
PL1:PTR;
PL2:PTR;
FLAG1:BOOLEAN;
LABEL 
101 ; 
BEGIN {$IFDEF XX} D( 2 ,1);{$ENDIF} 
(* sohranitx GLOB *) 
OLDGLOB2_1:=GLOB2_1;

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
GLOB2_1.SA:=NULL;

(* shablon peremennoj *) 
SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;
IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);
GLOB2_1 .SA:=REZ1; 
IF NOT SUCCESS1 THEN GOTO 101 ; 

(* CALL #L *) 
WITH PL2 DO BEGIN PTRTYPE:=PTRLIST;NEL:=0;CEL:=NULL END; 
MR[3](wrk1.SA,FLAG1,PL2);(* #TWO*) ; 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
GLOB2_1:=OLDGLOB2_1;
{$IFDEF XX} D( 2 ,2);{$ENDIF} 
END;(* RULE *) 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #TWO   *) 
 PROCEDURE R3(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
PL1:PTR;
LABEL 
101 ; 
BEGIN {$IFDEF XX} D( 3 ,1);{$ENDIF} 
(* sohranitx GLOB *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 

(* RETURN-op. *) 
REZ1 := GLOB2_1 .SA ;GOTO 98 ; 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
{$IFDEF XX} D( 3 ,2);{$ENDIF} 
END;(* RULE *) 
END. 
