  #INNER($A) ;; $D := #LEN($A)
