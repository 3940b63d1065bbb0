@MORE < %1
