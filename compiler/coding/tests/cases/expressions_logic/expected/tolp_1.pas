
{F+} 
Unit tolp_1 ; 
Interface Uses Define,Defpage; 
Procedure R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #R*) 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #R   *) 
 PROCEDURE R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
LOC1:V;(* $X*) 
PL1:PTR;
LABEL 
101 ; 
BEGIN {$IFDEF XX} D( 2 ,1);{$ENDIF} 
(* sohranitx GLOB *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
LOC1.SA:=NULL;(* $X*) 

(* shablon peremennoj *) 
SUCCESS1:=(PL1.NEL<>0);REZ1:=PL1.CEL;
IF (PL1.PTRTYPE<>PTRTREE) AND SUCCESS1 THEN NEXT(PL1);
LOC1 .SA:=REZ1; 
IF NOT SUCCESS1 THEN GOTO 101 ; 

(* RETURN-op. *) 
REZ1 := LOC1 .SA ;GOTO 98 ; 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
{$IFDEF XX} D( 2 ,2);{$ENDIF} 
END;(* RULE *) 
END. 
