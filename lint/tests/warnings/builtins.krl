-- Codes 23 to 25: the arguments of CHR, EXPLODE and ORD; CHR with two arguments is only
-- checked.
#MAIN
  $L := (. 1 .);
  $D := #CHR('a b');
  $D := #CHR(1 $L[a]);
  $D := #EXPLODE($L);
  $D := #EXPLODE(<. .>);
  $D := #ORD(1);
  #ORD($L)
##
