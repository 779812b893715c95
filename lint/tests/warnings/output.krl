-- Code 7: an output item that may be a tree comes before the item's own warnings; an
-- argument of IMPLODE after them.
#MAIN
  $T := <. a: 1 .>;
  OPEN err 'out.txt';
  err << 'tree' $T @ ($T !! $T);
  err <] $T;
  $A := #IMPLODE($T 'x' ($T ++ 1))
##
