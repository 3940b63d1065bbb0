# The words that the shipped help writes with each language's letters, as
# STAND-IN=WORD: the stand-in that plain ASCII would write must be gone from
# every file of the language, and the word must stand in one at least.
set(words_DE fuer=für Groesse=Größe Datentraeger=Datenträger loescht=löscht
  ueber=über)
set(words_FR repertoire=répertoire parametres=paramètres caches=cachés
  systeme=système donnees=données)
set(words_ES tamano=tamaño segun=según parametros=parámetros
  linea=línea numero=número)
set(words_IT piu=più gia=già cosi=così perche=perché puo=può
  capacita=capacità)
set(words_PT diretorio=diretório nao=não memoria=memória padrao=padrão
  parametros=parâmetros opcoes=opções)
set(words_NL beeindigt=beëindigt kopieren=kopiëren seriele=seriële
  geinstalleerd=geïnstalleerd)
set(words_PL katalogow=katalogów biezacy=bieżący sciezka=ścieżka
  zrodlo=źródło wiecej=więcej)
