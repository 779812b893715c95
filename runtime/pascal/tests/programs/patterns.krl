-- List and tree patterns, repetitions with delimiters, alternatives, a failing branch that
-- lets the next one run, LAST variables, FORALL, LOOP and BREAK.
#PATTERNS
  OPEN Out 'out.txt';
  Out << #SPLIT((. a ',' b ',' c .));
  Out << #KIND(5) #KIND(x) #KIND((. 1 .)) #KIND(<. k : v .>) #KIND('q r');
  Out << #PICK(<. name : n1, val : 9 .>) #PICK(<. name : n2 .>);
  Out << #ALT((. y 7 .)) #ALT((. w 7 .));
  Out << #OUTER(3);
  FORALL SELECTORS $K BRANCHES $V IN <. p : 1, q : 2 .> DO Out << $K $V OD;
  $I := 0;
  LOOP $I := $I + 1; IF $I >= 5 -> BREAK FI END;
  Out << $I;
  CLOSE Out
##

#SPLIT
  (. (* $E / $R !.:= $E / * ',' ) .) / RETURN $R /
##

#KIND
  #NUMBER / RETURN num / ;;
  #IDENT / RETURN id / ;;
  (. (* $X *) .) / RETURN list / ;;
  <. k : $X .> / RETURN tree / ;;
  $X / RETURN other /
##

#PICK
  <. name : $A, [ val : $B ] .> / RETURN (. $A $B .) /
##

#ALT
  (. ( x ! y ) $R .) / RETURN $R / ;;
  $X / RETURN none /
##

#OUTER
  $N / $V := $N * 2; RETURN #INNER(1) /
##

#INNER
  $X / RETURN LAST #OUTER $V + $X /
##
