SCANDISK - Sprawdza dyski, także skompresowane, i naprawia znalezione błędy.

Składnia:
  SCANDISK [dysk: [dysk:]... | /ALL] [/CHECKONLY | /AUTOFIX [/NOSAVE] |
           /CUSTOM] [/SURFACE] [/MONO] [/NOSUMMARY]
  SCANDISK /UNDO [dysk:]

  dysk:        Dyski do sprawdzenia (/ALL: wszystkie lokalne); inaczej bieżący.
  /CHECKONLY   Zgłasza błędy i żadnego nie naprawia.
  /AUTOFIX     Naprawia bez pytania; /NOSAVE usuwa wtedy zagubione fragmenty.
  /CUSTOM      Działa według ustawień w SCANDISK.INI.
  /SURFACE     Sprawdza także powierzchnię, bez pytania o to.
  /MONO        Ekrany czarno-białe; /NOSUMMARY pomija ekrany podsumowania.
  /UNDO        Cofa naprawy za pomocą dyskietki cofania w podanej stacji.

Przykład:
  SCANDISK C: /SURFACE
      Sprawdza dysk C, potem szuka uszkodzonych sektorów na jego powierzchni.

SCANDISK: od DOS 6.2. Przed naprawą proponuje dyskietkę cofania, zagubione
fragmenty zapisuje jako FILE0000.CHK. Nie działa pod Windows ani w sieci.

Zobacz też: CHKDSK, DEFRAG, DBLSPACE, DRVSPACE
