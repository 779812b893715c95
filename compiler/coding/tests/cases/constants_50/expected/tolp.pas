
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
(* operator := *) 
wrk1 .SA :=NULL; 
LCONC( wrk1 .SA , cnst[2] .SA ); 
LCONC( wrk1 .SA , cnst[3] .SA ); 
LCONC( wrk1 .SA , cnst[4] .SA ); 
LCONC( wrk1 .SA , cnst[5] .SA ); 
LCONC( wrk1 .SA , cnst[6] .SA ); 
LCONC( wrk1 .SA , cnst[7] .SA ); 
LCONC( wrk1 .SA , cnst[8] .SA ); 
LCONC( wrk1 .SA , cnst[9] .SA ); 
LCONC( wrk1 .SA , cnst[10] .SA ); 
LCONC( wrk1 .SA , cnst[11] .SA ); 
LCONC( wrk1 .SA , cnst[12] .SA ); 
LCONC( wrk1 .SA , cnst[13] .SA ); 
LCONC( wrk1 .SA , cnst[14] .SA ); 
LCONC( wrk1 .SA , cnst[15] .SA ); 
LCONC( wrk1 .SA , cnst[16] .SA ); 
LCONC( wrk1 .SA , cnst[17] .SA ); 
LCONC( wrk1 .SA , cnst[18] .SA ); 
LCONC( wrk1 .SA , cnst[19] .SA ); 
LCONC( wrk1 .SA , cnst[20] .SA ); 
LCONC( wrk1 .SA , cnst[21] .SA ); 
LCONC( wrk1 .SA , cnst[22] .SA ); 
LCONC( wrk1 .SA , cnst[23] .SA ); 
LCONC( wrk1 .SA , cnst[24] .SA ); 
LCONC( wrk1 .SA , cnst[25] .SA ); 
LCONC( wrk1 .SA , cnst[26] .SA ); 
LCONC( wrk1 .SA , cnst[27] .SA ); 
LCONC( wrk1 .SA , cnst[28] .SA ); 
LCONC( wrk1 .SA , cnst[29] .SA ); 
LCONC( wrk1 .SA , cnst[30] .SA ); 
LCONC( wrk1 .SA , cnst[31] .SA ); 
LCONC( wrk1 .SA , cnst[32] .SA ); 
LCONC( wrk1 .SA , cnst[33] .SA ); 
LCONC( wrk1 .SA , cnst[34] .SA ); 
LCONC( wrk1 .SA , cnst[35] .SA ); 
LCONC( wrk1 .SA , cnst[36] .SA ); 
LCONC( wrk1 .SA , cnst[37] .SA ); 
LCONC( wrk1 .SA , cnst[38] .SA ); 
LCONC( wrk1 .SA , cnst[39] .SA ); 
LCONC( wrk1 .SA , cnst[40] .SA ); 
LCONC( wrk1 .SA , cnst[41] .SA ); 
LCONC( wrk1 .SA , cnst[42] .SA ); 
LCONC( wrk1 .SA , cnst[43] .SA ); 
LCONC( wrk1 .SA , cnst[44] .SA ); 
LCONC( wrk1 .SA , cnst[45] .SA ); 
LCONC( wrk1 .SA , cnst[46] .SA ); 
LCONC( wrk1 .SA , cnst[47] .SA ); 
LCONC( wrk1 .SA , cnst[48] .SA ); 
LCONC( wrk1 .SA , cnst[49] .SA ); 
LCONC( wrk1 .SA , cnst[50] .SA ); 
LOC1 .SA:= wrk1 .SA ; 
   98:; 
   99: EPILOG; 
 END. 
