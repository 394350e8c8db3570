#!/usr/bin/env python3
"""Generate the 62 lesson texts of the lesson chooser into tools/texts/lekce.

usage: python3 tools/make-lessons.py WORDLIST

WORDLIST is a UTF-8 Czech word list, one word a line, the most frequent
first; tools/make-wordlist.sh makes it. The lesson table (caption and the
keys each lesson teaches) is the one in tools/check-lessons.py. Then run
tools/make-texts.sh for the windows-1250 copies in data/lekce and
tools/check-lessons.py to check them.

What is generated and what is written by hand:
- Generated: the key drills (each new key with the home key of its finger,
  groups, syllables), the word lines (words from the list that use only the
  keys taught so far, most frequent first, favouring the new keys), the
  capitalised and all-capitals word lines, the near-alike word pairs of the
  accuracy lesson and the number groups. The choice is random with a fixed
  seed per lesson, so every run gives the same texts for the same list.
- By hand: the phrases and sentences (SENTENCES, one list per lesson), the
  names and places (NAMES, PLACES), the words with ó (O_CARKA) and the
  words that must not be drilled (BLOCK: rude, violent or odd words, words
  of other languages and forms that are rare out of context).
- Lessons 1 and 2 are drills and letter groups only: their keys make
  (almost) no words. The punctuation lessons 52 to 56 and the number
  lessons 57 to 62 are mostly hand-written sentences with a generated drill
  in front.
Any hand line that uses a key not yet taught stops the run.
"""
import importlib.util
import pathlib
import random
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True   # no __pycache__ beside the checker
_spec = importlib.util.spec_from_file_location("check_lessons", HERE / "check-lessons.py")
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)
LEKCE, taught, WIDTH = check.LEKCE, check.taught, check.MAX_WIDTH
OUTDIR = HERE / "texts" / "lekce"
SEED = 1250
MAX_LINES = check.MAX_LINES

# The home key of the finger that presses each key (Czech QWERTZ).
ANCHOR = {}
for _home, _keys in [("a", "aqyě12+"), ("s", "swxš3"), ("d", "decč4"),
                     ("f", "frtgvbřž56"), ("j", "jzuhnmýá78"), ("k", "ki,í9?"),
                     ("l", "lo.é0:"), ("ů", "ůpú-§!()=%\"")]:
    for _k in _keys:
        ANCHOR[_k] = _home

# Letters typed with a dead key: drilled beside their plain letter.
BASE = {"ď": "d", "ť": "t", "ň": "n", "ó": "o"}

# Keys next to each other that are easily swapped, for the accuracy lesson.
NEIGHBOURS = ["vb", "bn", "nm", "rt", "tz", "zu", "ui", "io", "ce", "xc", "yx",
              "as", "kl", "jk", "fg", "gh", "dc", "er", "ew", "op"]

# Reviews that go wider than the lessons since the previous review ("" for
# every letter taught so far).
WIDE_REVIEW = {29: "", 41: "íčářéš"}

VOWELS = "aeiouyáéíóúůýě"

# Words that must not be drilled: rude, violent, sad or odd out of context,
# foreign, interjections and rare forms.
BLOCK = set("""
prd prsa prsu prsou prsy zadek zadku zadkem seru sere serou sereš poser vole
sakra ksakru bože panebože proboha krucinál gay nahá nahý nahé nahou krev krve
oběť oběti jed aids polda prachy kudla kudlu ser průser vypadni ježíš las maxi
lily van von han dona rob kecy och ach korekce sklapni kruci
ok super show madam house molly lady liz sire sir lorde max oz fair guru sushi
silas lexie alexandra kate lir sira saku akrů kur rus rap papa filip iris udal
prr haf fuj fuk hej hele jejda aha ehm hmm jé jó haha sis ses kdes cos žes tys
her del alias kari box boxu boxer boxovat boxem party párty zoo dealer cool hip
hal has lux pizza pizzu pizzy parťák parťáka foťák
""".split())
# ...and every word that begins with one of these.
BLOCK_PREFIX = tuple("""
prdel hajzl kurv zkurv sakram hovn sráč srač chcan chcát chcíp mrd zmrd šuk
šoust kokot čurák píč buzn negr cikán děvk kund svin zatrac prokl debil kretén
idiot blb pitom sex posr zasr nasr vysr teplouš lesb ňadr zabi zabí zabij mrtv
smrt vražd zbraň zbran střel stříl pistol drog umř umír zemř ublíž kulk válk
hrůz zrůd ďáb pekl vězen vězn vězň úzkost depres opil chlast útok útoč krvav
teror bomb rakovin sebevra mučen mučit znásil otráv cigaret nenávid vrah
frajer dealer šílen kómat milión šampión špión seržant parťák bastard
cloud chase
""".split())
# Forms the list gives only without their accents, which are words in their
# own right all the same.
KEEP = set("dal byt sup tuk hod kryt plast zda".split())

NAMES = """
Adam Alena Alois Anna Bohdan Dana Daniel David Dita Ema Emil Eva Filip
Gabriela Hana Hugo Igor Ilona Irena Ivan Ivana Iveta Ivo Jakub Jan Jana
Jarmila Jaroslav Jitka Josef Julie Kamil Karel Karla Klára Lada Lenka Libor
Linda Lucie Magda Marek Marie Marta Martin Michal Milan Milada Mirek Monika
Olga Ota Otakar Patrik Pavel Pavla Petr Petra Radek Roman Rudolf Silvie
Simona Soňa Tereza Viktor Vojta Zora Zuzana Zuzka Lukáš Tomáš Jiří Věra
Václav Ondřej Zdeněk Vojtěch Šárka Štěpán Čeněk Řehoř Žaneta Eliška Kristýna
""".split()

PLACES = """
Praha Brno Ostrava Opava Olomouc Liberec Jihlava Kladno Most Tábor Kolín
Písek Cheb Teplice Trutnov Jeseník Prostějov Přerov Třebíč Znojmo Hodonín
Břeclav Vsetín Telč Třeboň Mikulov Pardubice Chrudim Beroun Rakovník Louny
Žatec Sokolov Klatovy Sušice Strakonice Prachatice Pelhřimov Humpolec
Šumperk Hranice Karviná Krnov Jičín Turnov Rumburk Lipno Šumava Krkonoše
Jizera Vltava Labe Morava Odra Ohře Sázava Otava Dyje Svratka Sněžka Říp
Blaník Radhošť Praděd Ještěd Plzeň Zlín Děčín Oslo Madrid Dublin Haag Riga
Malta Kypr Island Irsko Norsko Polsko Rakousko Slovensko Itálie Francie
Řecko Egypt Turecko Peru Kuba Chile Mali Togo Laos Írán Indie Keňa
""".split()

# words with ó; the list has few, and some in their older spelling
O_CARKA = """
kód kódy tón tóny gól góly móda módní skóre sólo pódium haló nóbl jóga pól
óda ódy
""".split()

SENTENCES = {
    5: ["kus, sud, ruka, lidi, klid, disk, sklad, kluk, jiskra",
        "sud a kus, sklad a kufr, klika a jiskra, lidi a klid"],
    6: ["psal a spal, pil sirup, padal a plakal",
        "sklad u parku, kapka sirupu, pila a sud"],
    7: ["kluk pil sirup a psal, pak spal",
        "ruka, klika, kapka, pila, sklad, park, sud, disk"],
    8: ["hrad u parku, hluk a hlas, hra a duha",
        "hlad a hlas, jih a sluha, druh a kruh"],
    9: ["pes jde k lesu, kluk hledal pejska",
        "pes si sedl u lesa, kluk si hraje"],
    10: ["kde je pes, pes je u lesa",
         "holka si hraje, kluk jde do lesa",
         "hrad je daleko, jdu pro kolo"],
    11: ["pes je u sousedů, kolo je u lesa",
         "holka jde do parku, kluk si hraje u lesa"],
    12: ["pozor, zde je had",
         "koza je zase u lesa",
         "zahrada je daleko, jdu zase do lesa"],
    13: ["teta jde do lesa, sestra jde do parku",
         "potok je daleko, les je zde",
         "to je dost, to je zlato"],
    14: ["úkol je pro sestru, úklid je pro tetu",
         "útes je daleko od potoka",
         "úder, úkol, úhel, úsek, útes, úklid, úroda"],
    15: ["teta a sestra jdou do lesa, pes jde za tetou",
         "zahrada je u potoka, úkol je pro sestru"],
    16: ["moje sestra je doma, teta je u mostu",
         "mohl jsem jet domů, ale jdu do lesa",
         "zima je zase tu, jdeme domů"],
    17: ["Petr je doma, Olga jde do lesa, Karel jde do parku",
         "Eda hraje golf, Ema si hraje s Otou, Marek je u Marie",
         "Jitka a Petr jsou doma, Tereza je u Huga"],
    18: ["Petr je doma. Olga pije kakao. Eda hraje golf.",
         "Pes si hraje. Hugo pije kafe. Ota jde do parku.",
         "Zuzka jde do lesa. Mirek je doma. Teta je u potoka.",
         "Jdeme domů. Je zima. Pes je s Olgou."],
    19: ["Eva jde do divadla. Pavel pije vodu. Vlak jede pomalu.",
         "Vojta vede psa do parku. Vezmi si svetr, je zima.",
         "Olga a Eva jdou do divadla."],
    20: ["Petr je v Praze, Eva je v Polsku, Olga je v Rakousku.",
         "Ota je z Mostu, Ema je z Madridu, David je z Peru.",
         "Karel a Marie jedou do Mostu. Igor je z Osla."],
    21: ["Mirek pije vodu. Marie jde domů.",
         "Vojta a Marek jdou do lesa. Je zima, vezmi si svetr.",
         "Moje teta je v Praze. Petr je doma."],
    22: ["Rakousko-Uhersko zmizelo. Poslal mi e-mail.",
         "Je-li zima, jsme doma. My jsme doma, vy jste v Praze.",
         "Vlak do Jihlavy jede pomalu. Lesy a hory jsou daleko.",
         "Ostrava-Jih je daleko od Prahy."],
    23: ["Otec jde po ulici. Cesta vede do lesa. Ovce jsou u lesa.",
         "Jedeme do Olomouce. Cyril jede do Teplic.",
         "Chci jet do Prahy, ale otec chce jet do Opavy."],
    24: ["Otec a dcera jedou do Prahy. Kluci jsou u potoka.",
         "Tady je ticho a klid. Chlapec chce jet do Prahy.",
         "Je-li zima, kluci jsou doma."],
    25: ["Honza a Jana jedou na hory. Dnes je teplo.",
         "Na stole je ovoce a sklenice vody.",
         "Ona je doma, on je v Praze. V noci je tma.",
         "Jdeme do kina, ne do divadla."],
    26: ["Bratr jede do Brna. Boty jsou pod stolem.",
         "Byla zima, byl jsem doma. Bude teplo.",
         "Bohdan hraje tenis a Bob je doma.",
         "Obchod je hned vedle."],
    27: ["Taxi jede do Prahy. Text je na stole. Alex je expert.",
         "POZOR, VLAK. TAXI. TEXT. EXPRES PRAHA - BRNO.",
         "Alex a Max jedou taxi do Brna."],
    28: ["Honza a Bob jedou taxi do Brna. Na stole je text.",
         "Dnes je zima, v noci bude mrznout.",
         "Jana nebyla doma, byla v Praze."],
    29: ["Za domem je zahrada a potok. Babka upekla buchty.",
         "V lednu je zima, v srpnu je teplo.",
         "Honza a Bob jdou do lesa. Vezmou psa s sebou."],
    30: ["Koza a kosa, pes a pec, les a lev, vlak a vlas.",
         "Pavel a Pavla, Jan a Jana, Petr a Petra, Ota a Olga.",
         "Ruka, ruce, rukou, rukama. Noha, noze, nohou, nohama.",
         "Bob bydlel v domku u mostu."],
    31: ["Dnes je první den. Lidí je tu moc. Psi spí.",
         "Vím, kde je kino. Kino je blízko. Ivo si koupil kolo.",
         "Nic nevím. Musíme jít domů."],
    32: ["Večer jdeme do kina. Je čas jít domů.",
         "Dal si čaj s citronem. Učitel čte knihu.",
         "Kočka spí u okna."],
    33: ["Včera večer jsme byli v divadle. Dívka čte knihu.",
         "Pes a kočka spí spolu. Kočka pije vodu.",
         "Počkej u vchodu, jdu hned."],
    34: ["Máma a táta jsou doma. Ráno je zima.",
         "Mám rád čaj. Dáme si kávu. Zahrádka je malá.",
         "Táta čte noviny, máma hraje na klavír."],
    35: ["Kamarád má psa. Pán venčí psa v parku.",
         "Babička nám dala jablka. Na zahrádce kvetou kytky.",
         "Máme rádi čaj i kávu."],
    36: ["Jiří jede k moři. Tři kluci jdou k řece.",
         "Dveře jsou zavřeny. Moře je daleko.",
         "Přijdu zítra ráno. Dobře, řekl otec."],
    37: ["Přítel mi řekl pravdu. Ve čtvrtek přijdou kamarádi.",
         "Nahoře je zima, dole je teplo.",
         "Doktor mi řekl, abych pil vodu."],
    38: ["Léto je krásné. Mléko je v lednici.",
         "Máme velké auto a malé kolo.",
         "Dobré ráno, paní učitelko."],
    39: ["Naše škola je velká. Jdeš do školy, já jdu do práce.",
         "Všichni jsou doma, jen táta je v práci.",
         "Nové šaty jsou ve skříni. Píšu dopis."],
    40: ["Naše paní učitelka je milá.",
         "Přišel jsem brzy ráno.",
         "Moje nové boty jsou v předsíni."],
    41: ["Ráno jsem šel do školy a večer na trénink.",
         "Babička peče koláč. Kluci hrají fotbal na hřišti.",
         "Sestra mi řekla, kde je klíč."],
    42: ["Děti jdou do města. Ve městě je hodně lidí.",
         "Měsíc svítí. Věra má pět jablek.",
         "Děkuji, máme se dobře."],
    43: ["Dobrý den. Týden má sedm dní.",
         "Malý pes je bílý. Velký pes je černý.",
         "Mýdlo je v koupelně. Polévka je hotová."],
    44: ["Dobrý večer, děti. Je čas jít spát.",
         "Ve městě je nový obchod.",
         "Bílý sníh padá celý den."],
    45: ["Muž a žena jdou na procházku.",
         "Už je to tady. Také můžeš jít s námi.",
         "Na stole je nůž a lžíce.",
         "Každý den jezdím do práce autobusem."],
    46: ["V zoo žije žirafa. Růže na zahradě krásně voní.",
         "Jeho žena je lékařka. Ten kufr je těžký."],
    47: ["Teď máme chuť na čaj. Kůň stojí u stáje.",
         "Loď pluje po řece. Zpívali píseň.",
         "Pojď sem. Ať žije léto. Plzeň je velké město.",
         "Na dveře zaťukal soused."],
    48: ["Promiň, teď nemám čas. Nechoď tam, je tam led.",
         "Naše loď je malá, ale rychlá.",
         "Oheň hoří v krbu. Laň běží lesem."],
    49: ["Čas letí. Řeka je široká. Škola začíná v září.",
         "Žena šla domů. Ťapka je náš pes.",
         "Čeněk a Řehoř jedou na Šumavu.",
         "DĚTI ČTOU. KŮŇ A LOĎ. ŤUK, ŤUK. PLZEŇ."],
    50: ["Úterý je den po pondělí. Únor je krátký.",
         "Ústí nad Labem leží na Labi. Írán je daleko.",
         "Óda na radost je krásná píseň.",
         "Éra parních lokomotiv skončila.",
         "ŠKOLA ZAČÍNÁ V ZÁŘÍ. DOBRÝ DEN.",
         "Na hřišti padl gól. Móda se mění."],
    51: ["Čeněk jel v úterý do Ústí. Šárka zpívá píseň.",
         "Nová móda přišla z Paříže.",
         "Řehoř dal gól. Ďáblice jsou v Praze."],
    52: ["Kde jsi byl? Doma! Jak se máš? Dobře!",
         "Pozor! Vlak! Stůj! Kam jdeš?",
         "Kolik je hodin? Už je pozdě!",
         "Máš hlad? Ano! Chceš čaj? Ne, děkuji!",
         "Proč pláčeš? Co se stalo?",
         "To je ale krásný den! Půjdeme ven?",
         "Kdo to byl? Nevím! Byl to Petr?"],
    53: ["Nákup: chléb, mléko, máslo, sýr a vejce.",
         "Pozor: schod! Upozornění: zavřeno.",
         "Otec řekl: Jdeme domů.",
         "Poznámka: zítra nemáme školu.",
         "Na výlet: svačina, voda a čepice.",
         "Čas odjezdu: ráno. Místo: nádraží.",
         "Děti, pozor: přechod!"],
    54: ["Praha (hlavní město) leží na Vltavě.",
         "Petr (můj bratr) přijde zítra.",
         "Kup chléb (tmavý) a mléko.",
         "Sněžka (nejvyšší hora Česka) je v Krkonoších.",
         "Otec (a také máma) jde na výlet.",
         "Schůze bude v úterý (ne ve středu).",
         "Brno (Morava) a Plzeň (Čechy) jsou velká města."],
    55: ["Kde je Petr (můj bratr)? Doma!",
         "Pozor: zavřeno! Přijďte zítra.",
         "Kdo přijde? Pavel, Jana a Eva (sestra).",
         "Nákup: mléko, chléb (tmavý), máslo."],
    56: ['Řekl: "Pojď domů!"',
         'Máma volala: "Oběd je hotový!"',
         'Kniha se jmenuje "Babička".',
         'Petr se ptal: "Kdy přijdeš?"',
         '"Dobrý den," řekla paní učitelka.',
         '"Ano," odpověděl táta, "zítra pojedeme."',
         'Film "Pelíšky" znají všichni.'],
    57: ["Dne 8. 5. slavíme svátek.",
         "Mám 5 jablek a 8 hrušek.",
         "Podle § 5 je vše v pořádku.",
         "Vlak jede v 8 hodin a 55 minut.",
         "§ 58 a § 85 jsou v zákoně.",
         "Na stole je 58 knih a 5 sešitů."],
    58: ["Sleva je 45 %. Je mi 49 let.",
         "Dne 9. 4. jedeme na výlet.",
         "V sále je 98 míst.",
         "Roztok obsahuje 9 % soli.",
         "Hora je vysoká 854 metrů.",
         "Vlak odjíždí v 9:45."],
    59: ["Začátek je v 8:30, přestávka v 9:45.",
         "Stojí to 300 korun. Je mi 30 let.",
         "Cesta trvá 3 hodiny a 30 minut.",
         "Ve 4:30 vstáváme. Sleva 30 % platí do 3. 5.",
         "Měsíc má 30 dní."],
    60: ["1 + 3 = 4, 5 + 5 = 10, 9 + 1 = 10.",
         "Karel IV. založil univerzitu v roce 1348.",
         "Rok 1918 byl důležitý. Je 10 hodin.",
         "8 + 1 = 9, 5 + 4 = 9, 10 + 30 = 40.",
         "Dne 1. 5. slavíme svátek práce.",
         "Ve třídě je 31 dětí. Vlak jede v 18:15."],
    61: ["6 + 1 = 7, 7 + 6 = 13, 16 + 1 = 17.",
         "Rok má 365 dní. Hodina má 60 minut.",
         "Vlak odjíždí v 7:16 z koleje 6.",
         "Týden má 7 dní. Je mi 67 let.",
         "Sleva 60 % platí do 17. 6.",
         "Telefon: 603 716 945."],
    62: ["2 + 2 = 4, 12 + 12 = 24, 20 + 22 = 42.",
         "Rok 2024 měl 366 dní.",
         "Den má 24 hodin. Rok má 12 měsíců.",
         "Dne 28. 2. má Jan narozeniny.",
         "Byt 2 + 1 stojí 2 500 000 Kč.",
         "Ve 12:25 jede autobus číslo 232."],
}


def strip_accents(word):
    return "".join(c for c in unicodedata.normalize("NFD", word)
                   if not unicodedata.combining(c))


def load_words(path):
    """The usable words of the list, most frequent first."""
    accented = set()
    words = []
    seen = set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        w = line.strip()
        bare = strip_accents(w)
        if bare != w:
            accented.add(bare)
        elif w in accented and w not in KEEP:
            # the list repeats each word without its accents right after it;
            # such a form has the frequency of the accented word, not its own
            continue
        if (w in seen or not w.isalpha() or not w.islower() or not 3 <= len(w) <= 12
                or w in BLOCK or w.startswith(BLOCK_PREFIX) or len(set(w)) == 1):
            continue
        seen.add(w)
        words.append(w)
    return words


class Lesson:
    def __init__(self, number, words):
        self.number = number
        self.caption, self.new = LEKCE[number - 1]
        self.allowed = taught(number)
        self.letters = {c for c in self.allowed if c.isalpha() and c.islower()}
        self.rng = random.Random(SEED * 100 + number)
        self.pool = [w for w in words if set(w) <= self.letters]
        self.used = set()
        self.lines = []

    # --- building blocks ---------------------------------------------------

    def add(self, line):
        line = line.strip()
        bad = set(line) - self.allowed
        if bad:
            raise SystemExit(f"{self.caption}: {line!r} uses {''.join(sorted(bad))}")
        if len(line) > WIDTH:
            raise SystemExit(f"{self.caption}: {line!r} is longer than {WIDTH}")
        self.lines.append(line)

    def fill(self, tokens, width=None):
        """One line of tokens, as many as fit; returns the tokens left."""
        width = width or self.rng.randint(WIDTH - 10, WIDTH)
        line = ""
        tokens = list(tokens)
        while tokens and len(line) + 1 + len(tokens[0]) <= width:
            line = (line + " " + tokens.pop(0)).strip()
        self.add(line)
        return tokens

    def repeat_line(self, pattern):
        """A line of one pattern repeated."""
        self.fill([pattern] * 30)

    def anchor_drill(self, keys):
        """Each key between the home key of its finger: ftf tft ftf tft."""
        tokens = []
        for k in keys:
            h = ANCHOR.get(k.lower(), k)
            if h == k:
                continue
            tokens += [h + k + h, k + h + k] * 2
        if not tokens:
            return False
        while len(" ".join(tokens)) < WIDTH - 12:
            tokens += tokens
        self.fill(tokens)
        return True

    def neighbours(self, count):
        """Keys next to each other in turn: vbv bvb nmn mnm."""
        tokens = []
        for a, b in NEIGHBOURS:
            if a in self.letters and b in self.letters:
                tokens += [a + b + a, b + a + b]
        self.rng.shuffle(tokens)
        for _ in range(count):
            tokens = self.fill(tokens)

    def triple_drill(self, keys):
        """kkk fff kkk fff with each key and its home key, then the keys mixed."""
        tokens = []
        for k in keys:
            h = ANCHOR.get(k.lower(), BASE.get(k, k))
            tokens += [k * 3, h * 3] if h != k else [k * 3]
        if len(keys) > 1:
            tokens += ["".join(keys), "".join(reversed(keys))]
        self.fill(tokens * 4)

    def syllables(self, letters):
        """The new letters with each vowel taught: ta at te et ti it."""
        tokens = []
        vowels = [v for v in "aeiouy" if v in self.letters]
        for c in letters:
            if c in VOWELS:
                cons = [k for k in "dfjklsrpmtnvzhc" if k in self.letters][:6]
                tokens += [k + c for k in cons] + [c + k for k in cons]
            else:
                tokens += [c + v for v in vowels] + [v + c for v in vowels]
        self.rng.shuffle(tokens)
        if tokens:
            self.fill(tokens)

    def groups(self, keys, count=1, size=(3, 5)):
        """Letter groups made of the given keys."""
        for _ in range(count):
            tokens = ["".join(self.rng.choice(keys) for _ in range(self.rng.randint(*size)))
                      for _ in range(20)]
            self.fill(tokens)

    def pick(self, focus, top=60, minlen=3, start="", transform=None):
        """Words from the pool that contain a focus character (and begin
        with a `start` character), most frequent first, shuffled; words used
        before in this lesson come last."""
        cands = [w for w in self.pool
                 if (not focus or set(w) & set(focus)) and len(w) >= minlen
                 and (not start or w[0] in start)
                 and (not transform or set(transform(w)) <= self.allowed)]
        cands = cands[:top]
        self.rng.shuffle(cands)
        cands.sort(key=lambda w: w in self.used)
        return cands

    def word_lines(self, focus, count, top=60, repeat=1, transform=None, minlen=3, start=""):
        words = self.pick(focus, top, minlen, start, transform)
        if not words:
            return 0
        made = 0
        tokens = []
        for _ in range(count):
            if len(tokens) < 20:
                more = list(words)
                self.rng.shuffle(more)
                more.sort(key=lambda w: w in self.used)
                tokens += more
            width = self.rng.randint(WIDTH - 8, WIDTH)
            line = []
            while tokens:
                w = tokens[0]
                shown = transform(w) if transform else w
                group = [shown] * repeat
                if len(" ".join(line + group)) > width:
                    break
                tokens.pop(0)
                if w in [t for t in line]:
                    continue
                self.used.add(w)
                line += group
            if not line:
                break
            self.add(" ".join(line))
            made += 1
        return made

    def pairs(self, letters, lower_first=False):
        """Ff Jj Dd: each letter with its capital."""
        tokens = [(c + c.upper()) if lower_first else (c.upper() + c) for c in letters
                  if c.upper() in self.allowed]
        self.fill((tokens * 8)[:40])

    def names(self, items, count):
        """Lines of hand-listed names that use only taught keys."""
        usable = [w for w in items if set(w) <= self.allowed]
        self.rng.shuffle(usable)
        for _ in range(count):
            if not usable:
                break
            usable = self.fill(usable)

    def numbers(self, new, count):
        """Number groups of the digits taught, each with a new one."""
        digits = sorted(c for c in self.allowed if c.isdigit())
        fresh = [c for c in new if c.isdigit()]
        for _ in range(count):
            tokens = []
            for _ in range(20):
                size = self.rng.randint(1, 4)
                num = [self.rng.choice(digits) for _ in range(size)]
                num[self.rng.randrange(size)] = self.rng.choice(fresh)
                if num[0] == "0" and size > 1:
                    num[0] = self.rng.choice([d for d in digits if d != "0"])
                tokens.append("".join(num))
            self.fill(tokens)

    def near_pairs(self, count):
        """Pairs of frequent words that differ in one letter: kosa koza."""
        common = [w for w in self.pool[:4000] if len(w) >= 3]
        index = {}
        for w in common:
            for i in range(len(w)):
                index.setdefault((w[:i], w[i + 1:], len(w)), []).append(w)
        pairs = []
        seen = set()
        for group in index.values():
            for a in group:
                for b in group:
                    if a < b and (a, b) not in seen:
                        seen.add((a, b))
                        pairs.append(a + " " + b)
        self.rng.shuffle(pairs)
        for _ in range(count):
            pairs = self.fill(pairs)

    def sentences(self):
        for line in SENTENCES.get(self.number, []):
            self.add(line)

    def words_of(self, items):
        """Hand-listed words (names, places) that use only taught keys."""
        return [w for w in items if set(w.replace("_", " ")) <= self.allowed]


def since_last_review(number):
    """The characters taught since the lesson before the previous review."""
    chars = ""
    for n in range(number - 1, 0, -1):
        caption, new = LEKCE[n - 1]
        if "opakování" in caption and chars:
            break
        chars = new + chars
    return chars


def build(number, words):
    L = Lesson(number, words)
    caption, new = L.caption, L.new
    kind = caption.split(" ", 2)[2]
    low = [c for c in new if not c.isupper()]
    letters = [c for c in low if c.isalpha()]
    hand = len(SENTENCES.get(number, []))
    # as many word lines as leave room for the hand-written lines
    room = max(3, min(5, 15 - 5 - hand))

    if number == 1:
        L.triple_drill("fj")
        L.triple_drill("dk")
        L.repeat_line("fjf jfj")
        L.repeat_line("dkd kdk")
        L.groups("fj", 1, (2, 3))
        L.groups("dk", 1, (2, 3))
        L.groups("dfjk", 4, (3, 5))
    elif number == 2:
        L.anchor_drill(low)
        L.triple_drill(low)
        L.syllables("a")
        L.syllables("ů")
        L.groups("aůfj", 1, (2, 4))
        L.groups("aůdk", 1, (2, 4))
        L.groups("aůdfjk", 3, (3, 5))
        L.sentences()
    elif kind == "opakování":
        focus = WIDE_REVIEW.get(number, since_last_review(number))
        flet = [c for c in focus if c.islower()]
        marks = [c for c in focus if not c.isalnum()]
        caps = [c.lower() for c in focus if c.isupper()]
        for chunk in (flet[:4], flet[4:8]):
            if chunk and not L.anchor_drill(chunk):
                L.triple_drill(chunk)
        if not flet and not marks:
            L.neighbours(1)
        if marks:
            L.anchor_drill(marks)
        if caps:
            L.word_lines("", 1, top=300, start="".join(caps), transform=str.capitalize)
        L.word_lines(flet or "", 3, top=150)
        L.word_lines("", 3, top=500, minlen=5)
        L.sentences()
    elif kind == "SHIFT":
        L.pairs(["f", "j", "d", "k", "a", "s", "l"])
        L.pairs(["r", "u", "t", "z", "e", "i"])
        L.pairs(["w", "o", "q", "p", "g", "h", "m"])
        L.pairs(["a", "s", "d", "f", "j", "k", "l"], lower_first=True)
        L.word_lines("", 3, top=200, transform=str.capitalize)
        L.names(NAMES, 2)
        L.names(PLACES, 1)
        L.sentences()
    elif kind == "velká písmena":
        L.pairs(sorted(L.letters)[:13])
        L.pairs(sorted(L.letters)[13:])
        L.word_lines("", 2, top=400, transform=str.capitalize)
        L.names(NAMES, 2)
        L.names(PLACES, 2)
        L.sentences()
    elif kind == "X přeřaďovač":
        L.anchor_drill(["x"])
        L.triple_drill(["x"])
        L.pairs(["x"])
        L.syllables(["x"])
        L.word_lines("x", 2, top=40)
        L.word_lines("", 3, top=400, transform=str.upper)
        L.sentences()
    elif kind == "zvýšení přesnosti":
        L.neighbours(2)
        L.near_pairs(5)
        L.sentences()
    elif kind == "velká písmena s háčkem":
        L.pairs(list("čřšžěďťňů"))
        L.word_lines("", 2, top=300, start="čřšžďť", transform=str.capitalize)
        L.names([w for w in NAMES + PLACES if w[0] in new], 2)
        L.word_lines("ěňůďťčřšž", 3, top=200, transform=str.upper)
        L.sentences()
    elif kind == "písmena s čárkou":
        L.pairs(list("áéíóúý"))
        L.triple_drill(["ó"])
        L.names(O_CARKA, 2)
        L.word_lines("", 2, top=400, start="úá", transform=str.capitalize)
        L.word_lines("áéíý", 2, top=300, transform=str.upper)
        L.sentences()
    elif any(c.isdigit() for c in new):
        L.anchor_drill(low)
        L.triple_drill(low)
        L.numbers(low, 2)
        L.sentences()
    elif letters:
        L.anchor_drill(low)
        L.triple_drill(low)
        if any(c.upper() in new for c in letters):
            L.pairs(letters)
        L.syllables(letters)
        few = len(L.pick(low, top=1000)) < 30
        L.word_lines(low, 3 if few else room, top=80, repeat=2 if few else 1)
        L.word_lines("", 2, top=300)
        L.sentences()
    else:
        # punctuation: the drill, then sentences
        L.anchor_drill(low)
        L.triple_drill(low)
        if hand < 6:
            L.word_lines("", 6 - hand, top=300)
        L.sentences()
    while len(L.lines) < check.MIN_LINES:
        if len(L.pool) > 100:
            L.word_lines("", 1, top=300)
        else:
            L.groups(sorted(L.letters), 1)
    if len(L.lines) > MAX_LINES:
        raise SystemExit(f"{caption}: {len(L.lines)} lines")
    return L.lines


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    words = load_words(sys.argv[1])
    OUTDIR.mkdir(parents=True, exist_ok=True)
    names = set()
    for number in range(1, len(LEKCE) + 1):
        lines = build(number, words)
        name = LEKCE[number - 1][0] + ".vyu"
        names.add(name)
        (OUTDIR / name).write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    for old in OUTDIR.glob("*.vyu"):
        if old.name not in names:
            old.unlink()
    print(f"{len(names)} lessons written to {OUTDIR}")


if __name__ == "__main__":
    main()
