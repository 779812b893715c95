-- #EXPLODE as a pattern element binds the letters of the current element without taking it,
-- also as the first element of a list pattern; with no element there it fails.
#EXPLODEPAT
  OPEN Out 'out.txt';
  Out << #FIRST((. ab cd .)) #FIRST((. .)) #TOP(xyz);
  CLOSE Out
##
#FIRST (. $L := #EXPLODE $A $B .) / RETURN (. $L $B .) / ;; $ / RETURN none / ##
#TOP $L := #EXPLODE / RETURN $L / ##
