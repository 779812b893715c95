#R $X / RETURN $X / ##
