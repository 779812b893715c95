-- A user procedure of the program's own unit USEPASU (callpas.usepasu.pas beside it).
#CALLPAS
  $R := #CALL_PAS(1 'Hello!');
  PRINT $R
##
