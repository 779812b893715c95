-- Atoms with quotes; lists and trees built, indexed, selected and joined; equality. Joining
-- and appending change the list on the left, so $M starts as a copy of $L.
#OBJECTS
  OPEN Out 'out.txt';
  $Q := 'it''s';
  Out << $Q 'a b' $Q;
  $L := (. a b c .);
  $L !.:= d;
  $M := COPY($L) !! (. e f .);
  Out << $M #LEN($M) $M[2] $M[-1];
  $M[1] := z;
  Out << $M $L;
  $T := <. x : 1, y : (. 2 3 .) .>;
  $T.x := 5;
  $T ++:= <. z : q .>;
  Out << $T.x $T.y $T.z #LEN($T);
  IF $L = (. a b c d .) -> Out << equal FI;
  IF $L <> $M -> Out << different FI;
  IF (. .) = NULL -> Out << empty FI;
  $C := COPY($L);
  $C[1] := y;
  Out << $L $C;
  CLOSE Out
##
