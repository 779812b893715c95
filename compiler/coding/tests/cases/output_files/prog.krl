-- Text output with @, OPEN and CLOSE, LOAD and SAVE, PRINT of each kind.
#MAIN
  OPEN Out 'out.txt';
  Out << 'a' @ b $X;
  Out <] 'c' @ @ $X;
  Out <<;
  Out << '@';
  CLOSE Out;
  SAVE $X 'x.sav';
  LOAD $Y 'x.sav';
  SAVE $X 5;
  PRINT 7;
  PRINT $X = $Y;
  PRINT NULL;
  SAVE $Y 'y.sav'
##
