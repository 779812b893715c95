-- Built-in rules called without an argument apply to NULL; several arguments reach the
-- rule as the list of them, as IMPLODE takes its arguments.
#BLTARGS
  OPEN Out 'out.txt';
  Out << #PARM() #LEN(#PARM());
  Out << #LEN() #EXPLODE() #IDENT() #ATOM() end;
  Out << #LEN(a bcd) #LEN(x) #IMPLODE(a 1 b) #EXPLODE(xy z);
  #PARM();
  #LEN(a b);
  CLOSE Out
##
