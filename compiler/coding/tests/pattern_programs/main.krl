-- A program with an included module: the rules of words.krl are a module of their own.
#MAIN
  PRINT #PAIRS((. a 1 b 2 .));
  PRINT #PAIRS((. a b .))
##
%INCLUDE words.krl

#PAIRS
  (. (* #KEY #VALUE *) .) / RETURN pairs / ;;
  $OTHER / RETURN 'no pairs' /
##
