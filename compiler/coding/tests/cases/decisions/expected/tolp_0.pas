
{F+} 
Unit tolp_0 ; 
Interface Uses Define,Defpage; 
IMPLEMENTATION   USES NEF,Usepasu,C1,C2,C3,C4,TOLP_C; 
END. 
