-- Arithmetic, recursion and a long list that pages under a small heap.
#ARITH
  OPEN Out 'out.txt';
  $A := 7;
  $B := $A * 6 - 10 DIV 3;
  Out << 'Sum:' $A + $B 'Div:' 17 DIV 5 'Mod:' 17 MOD 5 'Neg:' (- $A);
  Out << 'Fact:' #FACT(10) 'Less:' #LESS(2 3) #LESS(3 2);
  $I := 0;
  $S := 0;
  LOOP
    $I := $I + 1;
    $BIG !.:= $I;
    IF $I >= 20000 -> BREAK FI
  END;
  FORALL $E IN $BIG DO $S +:= $E OD;
  Out << 'Big:' #LEN($BIG) $BIG[-1] $BIG[10000] $S;
  CLOSE Out
##

#FACT
  $N / IF $N <= 1 -> RETURN 1 FI; RETURN $N * #FACT($N - 1) /
##

-- Two arguments arrive as a packed list of two elements.
#LESS
  $X $Y / IF $X < $Y -> RETURN yes FI; RETURN no /
##
