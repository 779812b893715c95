
{F+} 
Unit tolp_0 ; 
Interface Uses Define,Defpage; 
Procedure R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #R*) 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #R   *) 
 PROCEDURE R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
PL1:PTR;
LABEL 
101 , 
102 ; 
BEGIN {$IFDEF XX} D( 2 ,1);{$ENDIF} 
(* sohranitx GLOB *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 

(* shablon atoma *) ATMPAT(ACNST[2],PL1,REZ1,SUCCESS1);
IF NOT SUCCESS1 THEN GOTO 102 ; 

(* RETURN-op. *) 
REZ1 := cnst[2] .SA ;GOTO 98 ; 
GOTO 99; 102 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
{$IFDEF XX} D( 2 ,2);{$ENDIF} 
END;(* RULE *) 
END. 
