VOL - Podaje, jaki dysk jest w stacji: jego etykietę i numer seryjny.

Składnia:
  VOL [dysk:]

  dysk:        Dysk, o którym podać dane; bez niego dysk bieżący.

Przykłady:
  VOL
      Podaje dane dysku w bieżącej stacji.
  VOL A:
      Podaje dane dysku w stacji A.

DOS 4 i nowsze pokazują numer seryjny dysków sformatowanych taką wersją.
Dla dysku bez etykiety VOL informuje, że jej nie ma.

Zobacz też: LABEL, DIR, FORMAT
