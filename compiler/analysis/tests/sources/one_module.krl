-- One module with every kind of statement, expression and pattern.
#prog
  OPEN Out 'out.txt';
  Out << 'Sum:' @ $A + 1 '@' ;
  Out <] $B;
  CLOSE Out;
  LOAD $T 'in.sav';
  SAVE $T 'out.sav';
  IF $A = abc -> $B := 1
  ELSIF $A = abc + 1 -> $B := 2
  ELSIF NOT $A < $B -> PRINT $B
  FI;
  FORALL SELECTORS $S BRANCHES $V IN $T DO $C +:= 1 OD;
  FORALL $I IN $N + 1 DO BREAK OD;
  LOOP $N := $N - 1; IF $N <= 0 -> BREAK FI END;
  $L := (. 1 $A #LEN($T) #ORD($A) .);
  $R := <. x : 1, $K : $A .>;
  $R ++:= <. y : COPY($L) .>;
  $L !.:= #rules($A $B);
  $L !!:= (. NULL .);
  $X := $T.x [2] :: $L;
  $Y := #IMPLODE($L) * 2 DIV 3 MOD 4;
  $Z := - $N OR $A AND $B <> NULL;
  $W := LAST #rules $Q;
  #CALL_PAS(1 $A);
  #EXPLODE($A);
  RETURN $A > $B
##

#rules
  (* $E * ',' ) (+ $F +) [ $G ] ( a ! b ) / $H := 1 /;;
  $X := ( a ! / $Q := 2 / b ) #LEN #rules $Y +:= #IDENT;;
  S'($A + 1) V'($$) NULL 'quoted' 7 ONFAIL PRINT $X;;
  n :: (. $A .) $N :: <. sel : $B, [ opt : $C ] .> 5 :: (. .) NULL :: <. k : 1 .>;;
  <* key : $K, $L : $M *> $ ;;
  / FAIL /
##
