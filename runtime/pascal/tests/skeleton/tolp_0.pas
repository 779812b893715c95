{F+} 
Unit tolp_0 ; 
Interface Uses Define,Defpage;
Procedure R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);(* #COUNT*) 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
(*===============================================*) 
(* GENERATED TEXT OF RULE   #COUNT   *) 
 PROCEDURE R2(VAR REZ:A;VAR SUCCESS:BOOLEAN;VAR PL:PTR);
LABEL 98, 99;  VAR REZ1:A;   SUCCESS1:BOOLEAN;K:INTEGER;X:MPD; 
LOC1:V;(* $N*) 
WRK1:V;
WRK2:V;
OLDGLOB2_1:V;
PL1:PTR;
PL2:PTR;
FLAG1:BOOLEAN;
LABEL 
101 ,
102 ; 
BEGIN {$IFDEF XX} D( 2 ,1);{$ENDIF} 
(* sohranitx GLOB *) 
OLDGLOB2_1:=GLOB2_1;

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
GLOB2_1.SA:=NULL;
LOC1.SA:=NULL;(* $N*) 

(* shablon peremennoj *) 
VARPAT(PL1,NUMBER,REZ1,SUCCESS1);
LOC1 .SA:=REZ1; 
IF NOT SUCCESS1 THEN GOTO 101 ; 
(* RETURN-op. *) 
WRK1 .NU:= NUMVAL( LOC1 .SA) * 2 ; 
MKNUMB( WRK1 .NU , WRK2 .SA); 
REZ1 := WRK2 .SA ;GOTO 98 ; 
GOTO 99; 101 :; (* metka wyhoda po neuspehu wetwi *) 

(* branch *)PL1:=PL;REZ1:=NULL;SUCCESS1:=TRUE; 
(* inicializaciq peremennyh *) 
GLOB2_1.SA:=NULL;
(* FAIL *) REZ1:=NULL;SUCCESS1:=FALSE; 
IF PL1.PTRTYPE<>PTRTREE THEN NEXT(PL1); (*wyhod iz der.ili sp.*) 
GOTO 102 ;
GOTO 99; 102 :; (* metka wyhoda po neuspehu wetwi *) 
 99: REZ1:=NULL; 
 98: REZ:=REZ1;SUCCESS:=SUCCESS1; 
 IF SUCCESS THEN PL:=PL1; (* prodwinutx ukazatelx leksem *) 
(* wosstanowitx GLOB *) 
GLOB2_1:=OLDGLOB2_1;
{$IFDEF XX} D( 2 ,2);{$ENDIF} 
END;(* RULE *) 
END. 
