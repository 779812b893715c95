-- The program parameters after the print file: an optionally signed decimal integer within
-- the 32-bit range is a number, any other text an atom (shown here by #NUMBER and #IDENT).
#PARMS
  OPEN Out 'out.txt';
  FORALL $P IN #PARM() DO Out << $P #NUMBER($P) #IDENT($P) OD;
  CLOSE Out
##
