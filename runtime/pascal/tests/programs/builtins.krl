-- Built-in rules, #PARM, SAVE then LOAD, PRINT to the print file, output that wraps at 80
-- columns, and a run-time error reported in the print file.
#BUILTINS
  PRINT #PARM(NULL);
  $L := (. alpha beta (. gamma .) 42 .);
  SAVE $L 'list.obj';
  LOAD $M 'list.obj';
  IF $M = $L -> PRINT 'loaded equal' FI;
  PRINT #IMPLODE((. ab cd 12 .));
  PRINT #EXPLODE(xyz);
  PRINT #LEN($L);
  OPEN Out 'wide.txt';
  FORALL $E IN #EXPLODE(abcdefghijklmnopqrstuvwxyz) DO Out <] $E 'long-item' OD;
  CLOSE Out;
  $X := $L[9];
  PRINT $X
##
