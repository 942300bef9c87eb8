#!/usr/bin/env python3
"""make_planted.py OUTPUT_FOLDER COUNT [SEED]: writes COUNT invented reports with planted identities and secrets.
N.txt is a report, N.tsv says what must go and what must stay, kinds.tsv lists the kinds of plants.
README.md describes the files. The same arguments always give the same files."""
import os, random, re, sys
from urllib.parse import quote

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
SEP = "-" * 72
ITEM = "_" * 55
KINDS = ("user", "host", "domain", "organisation", "product", "serial", "mac", "ip", "printer", "label", "share",
         "folder", "secret")


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8", newline="") as f:
        return f.read()


SAMPLE = read("tests/reports/data/workstation.txt").split("\n")
SAMPLES = SAMPLE + read("docs/example-report.txt").split("\n")
# Words of the formats that are made from a report. A needle must not be one of them by accident.
FACTS = (read("docs/facts.md").split("\n## Meanings\n")[0] + " " + " ".join(SAMPLE[:1])).casefold()
LABELS = {}


def lab(start):
    """The label that begins with this text, with its blanks, as the samples have it."""
    if start not in LABELS:
        for line in SAMPLES:
            if line.startswith(start):
                LABELS[start] = start + re.match(r"\s*", line[len(start):]).group()
                break
        else:
            sys.exit("no such label in the samples: " + start)
    return LABELS[start]


def between(first, last):
    a = SAMPLE.index(first)
    return SAMPLE[a:SAMPLE.index(last, a)]


def driver_classes():
    """The classes of drivers of the sample: name, drivers (lists of lines)."""
    result, rest = [], between(">>> Info about drivers from registry:", "Time Zone information from Registry")[3:-2]
    for part in "\n".join(rest).split("\n" + "-" * 28 + "\n"):
        lines = part.split("\n")
        drivers = [d.split("\n") for d in "\n".join(lines[1:]).strip("\n").split("\n\n") if d.strip()]
        if lines[0].endswith(":"):
            result.append((lines[0], drivers))
    return result


CLASSES = driver_classes()
OPENGL = [l for l in SAMPLES if l.startswith("glGetString(GL_EXTENSIONS)")]
WINSXS = between("WinSxS directory entries", SEP)[1:]
MODULES = [l for l in between("Loaded modules/DLLs:", SEP)[1:] if l.startswith("C:\\Windows")]
VIDEO = between(">>> Info about video from registry:", SEP)[2:]
APPLICATIONS = "\n".join(between(">>> Info about installed Velkor applications from registry:",
                                 ">>> Info about installed Velkor Visual Basic applications from registry:")[2:])
APPLICATIONS = [a.split("\n") for a in APPLICATIONS.strip("\n").split("\n\n")]
BASIC = "\n".join(between(">>> Info about installed Velkor Visual Basic applications from registry:", SEP)[2:])
BASIC = [a.split("\n") for a in BASIC.strip("\n").split("\n\n")]

SURNAME = (["Hagen", "Zirn", "Bram", "Quer", "Tolk", "Wess", "Grun", "Pfann", "Knoll", "Drost", "Ebb",
            "Fliet", "Sander", "Wolp"],
           ["moor", "wick", "lohe", "gart", "stett", "rode", "kamp", "horst", "busch", "ried"])
UMLAUT = (["Häg", "Zürn", "Bröm", "Größ", "Tölk", "Wäß", "Grün", "Pfänn", "Preuß", "Weiß", "Kloß"],
          ["elmoor", "wick", "löhe", "städt", "rüde"])
FIRST = ["Henrike", "Tilo", "Svea", "Mirko", "Anneke", "Ruven", "Gesine", "Oleander", "Wiebke", "Lorentz", "Fenja"]
FIRST8 = ["Jörg", "Günay", "Bärbel", "Sören", "Zoë", "Renée", "Håkon", "Žofie"]
CYRILLIC = ["Ветрогонова", "Дарья Полозьева", "Кругломостов", "Ёжикова Юлия", "Светлолужский"]
TURKISH = ["İlkayoğlu", "Yıldızhan", "Işıksoylu", "Çınarlıgil", "Kırımiçli"]
CJK = ["架空太郎", "山川虚構", "虚构小明", "김가상", "仮名花子"]
CONTAINED = ["annegret", "hannelore", "margitta", "gundula", "roswitha"]
ORDINARY = ["Administrator", "Public", "a", "Win", "QLocale", "System", "User", "Test", "Intel", "Name", "de", "x",
            "Windows", "NTFS", "Driver", "Version", "C", "64", "C++", "Processor", "Network", "Guest", "Admin",
            "Microsoft", "Qt", "Free", "null", "true", "0", "Data", "Users", "Host", "None", "Temp"]
REGEX = ["a.b*c(d", "(a+)+$", "[^x]{9}q", "x|y)z", "^$1\\k".replace("\\k", ".?+"), "q(?=w)e", "(?i)tz", "{0,}[["]
ORDINARY_HOST = ["Test", "Intel", "Driver", "Version", "Name", "Windows", "System", "Server", "x", "PC", "Display",
                 "Microsoft", "Localhost1", "Memory", "10"]
ORG = (["Quell", "Falken", "Erlen", "Tannen", "Kupfer", "Silber", "Morgen", "Ginster", "Wolken", "Bernstein"],
       ["grund", "hafen", "dorn", "quast", "schmiede", "werft", "spiegel", "zoll"])
TRADE = ["Messtechnik", "Anlagenbau", "Water Supply", "Prüfdienst", "Robotics", "Conseil", "Walzwerke"]
LEGAL = ["GmbH", "AG", "Ltd.", "S.A.", "& Söhne KG", "Inc.", "sp. z o.o."]
PROJECT = ["Nordlicht", "Silberfuchs", "Sturmglas", "Kranich", "Mondstein", "Feuertaube", "Glasperle", "Eisvogel"]

LANGUAGES = {
    "de": ("Germany", "German", "MetricSystem", "Arbeitsfläche", "Dokumente", "Persönlicher Ordner", "Anwendungsdaten",
           "Temporäres Verzeichnis", "Anwendungen", "Schriftarten"),
    "en": ("United States", "English", "ImperialSystem", "Desktop", "Documents", "Home", "Application Data",
           "Temporary Directory", "Applications", "Fonts"),
    "gb": ("United Kingdom", "English", "unknown", "Desktop", "Documents", "Home", "Application Data",
           "Temporary Directory", "Applications", "Fonts"),
    "fr": ("France", "French", "MetricSystem", "Bureau", "Documents", "Dossier personnel", "Données d'application",
           "Dossier temporaire", "Applications", "Polices"),
    "ru": ("Russia", "Russian", "MetricSystem", "Рабочий стол", "Документы", "Домашняя папка", "Данные приложений",
           "Временная папка", "Приложения", "Шрифты"),
    "tr": ("Turkey", "Turkish", "MetricSystem", "Masaüstü", "Belgeler", "Ev", "Uygulama Verisi", "Geçici Dizin",
           "Uygulamalar", "Yazı tipleri"),
    "ja": ("Japan", "Japanese", "MetricSystem", "デスクトップ", "ドキュメント", "ホーム", "アプリケーションデータ", "一時フォルダ",
           "アプリケーション", "フォント"),
    "pl": ("Poland", "Polish", "MetricSystem", "Pulpit", "Dokumenty", "Katalog domowy", "Dane aplikacji",
           "Katalog tymczasowy", "Aplikacje", "Czcionki"),
}
GENERIC = {  # German descriptions of the sample in other languages
    "en": {"Laufwerk": "Disk drive", "CD-ROM-Laufwerk": "CD-ROM Drive", "HID-Tastatur": "HID Keyboard Device",
           "HID-konforme Maus": "HID-compliant mouse", "Audioendpunkt": "Audio Endpoint",
           "USB-Verbundgerät": "USB Composite Device", "Intel-Prozessor": "Intel Processor"},
    "fr": {"Laufwerk": "Lecteur de disque", "CD-ROM-Laufwerk": "Lecteur de CD-ROM",
           "HID-Tastatur": "Périphérique clavier PIH", "HID-konforme Maus": "Souris HID",
           "USB-Verbundgerät": "Périphérique USB composite", "Intel-Prozessor": "Processeur Intel"},
    "ru": {"Laufwerk": "Дисковый накопитель", "CD-ROM-Laufwerk": "Дисковод для компакт-дисков",
           "HID-Tastatur": "Клавиатура HID", "HID-konforme Maus": "HID-совместимая мышь",
           "USB-Verbundgerät": "Составное USB устройство", "Intel-Prozessor": "Процессор Intel"},
    "ja": {"Laufwerk": "ディスク ドライブ", "CD-ROM-Laufwerk": "CD-ROM ドライブ", "HID-Tastatur": "HID キーボード デバイス",
           "HID-konforme Maus": "HID 準拠マウス", "Intel-Prozessor": "Intel プロセッサ"},
}
WINDOWS = [  # GetVersionEx, registry, name, edition, release, display version, product name, service pack
    ("6.2.9200", "10.0.19045.3803", "Windows 10 Professional Edition, 64-bit", "Professional", "2009", "22H2",
     "Windows 10 Pro", ""),
    ("6.2.9200", "10.0.22631.4317", "Windows 11 Home/Core Edition, 64-bit", "Core", "2009", "23H2", "Windows 10 Home",
     ""),
    ("6.2.9200", "10.0.17763.5206", "Windows Server 2016 Standard Edition, 64-bit", "ServerStandard", "1809", "",
     "Windows Server 2019 Standard", ""),
    ("6.2.9200", "6.3.9600", "Windows 8.1 Professional Edition, 64-bit", "Professional", "", "", "Windows 8.1 Pro", ""),
    ("6.1.7601", "", "Windows 7 Ultimate Edition, 64-bit", "Ultimate", "", "", "Windows 7 Ultimate", "Service Pack 1"),
    ("6.0.6002", "", "Windows Vista Business Edition, 64-bit", "Business", "", "", "Windows Vista (TM) Business",
     "Service Pack 2"),
]
CPUS = [("Intel(R) Core(TM) i7-7700 CPU @ 3.60GHz", "GenuineIntel", "Intel64 Family 6 Model 158 Stepping 9", 3600,
         "9e09"),
        ("AMD Ryzen 9 5950X 16-Core Processor", "AuthenticAMD", "AMD64 Family 25 Model 33 Stepping 0", 3400, "2100"),
        ("Intel(R) Core(TM)2 Duo CPU     E8400  @ 3.00GHz", "GenuineIntel", "EM64T Family 6 Model 23 Stepping 10",
         2992, "170a"),
        ("12th Gen Intel(R) Core(TM) i5-12500", "GenuineIntel", "Intel64 Family 6 Model 151 Stepping 5", 2995, "9705")]
# Drivers whose versions look like addresses.
LOOKALIKE = [("Intel(R) HD Graphics 4000", "10.18.10.4252", "5-19-2015", "Intel Corporation",
              "PCI\\VEN_8086&DEV_0166", "oem4.inf", "iIVBM_w8"),
             ("ASIX AX88179 USB 3.0 to Gigabit Ethernet Adapter", "5.0.0.12", "3-2-2018", "ASIX",
              "USB\\VID_0B95&PID_1790", "oem16.inf", "AX88179.ndi"),
             ("Realtek PCIe GbE Family Controller", "10.3.723.2015", "7-23-2015", "Realtek", "PCI\\VEN_10EC&DEV_8168",
              "oem8.inf", "RTL8168G.ndi.NT"),
             ("TAP-Windows Adapter V9", "9.0.0.21", "4-21-2016", "TAP-Windows Provider V9", "tap0901", "oem33.inf",
              "tap0901.ndi"),
             ("Bluetooth Device (RFCOMM Protocol TDI)", "10.0.19041.1", "6-21-2006", "Microsoft", "BTH\\MS_RFCOMM",
              "tdibth.inf", "RFCOMM"),
             ("NVIDIA GeForce GTX 1060 6GB", "31.0.15.3623", "6-8-2023", "NVIDIA", "PCI\\VEN_10DE&DEV_1C03",
              "oem19.inf", "Section059")]
KEEP_MODULES = ["C:\\Users\\Public\\Documents\\Shared Plugins\\vkcommon.dll",
                "C:\\ProgramData\\Package Cache\\{0025DD72-A959-45B5-A0A3-7EFEB15A8050}v14.36.32532\\vc_runtime.dll",
                "C:\\Windows\\ServiceProfiles\\LocalService\\AppData\\Local\\FontCache\\fontdrvhost.dll",
                "C:\\Windows\\assembly\\NativeImages_v4.0.30319_64\\mscorlib\\"
                "3a7c1e0f55d27a9bd39a2f5b0f5b93b4\\mscorlib.ni.dll",
                "C:\\Users\\Default\\AppData\\Local\\Temp\\setuphelper.dll",
                "\\\\?\\C:\\Windows\\System32\\kernel.appcore.dll",
                "C:\\Program Files\\WindowsApps\\Microsoft.UI.Xaml.2.8_8.2310.30001.0_x64__8wekyb3d8bbwe\\Xaml.dll",
                "C:\\Windows\\System32\\DriverStore\\FileRepository\\"
                "u0371082.inf_amd64_5dc984e2aef527ea\\B370874\\hk64.dll",
                "C:\\Program Files\\Common Files\\Microsoft Shared\\Ink\\tiptsf.dll"]
KEEP_DEVICES = [("SCSI", "Disk&Ven_NVMe&Prod_SAMSUNG_MZVLB256", "NVMe SAMSUNG MZVLB256HAHQ-000L7",
                 "SCSI\\DiskNVMe____SAMSUNG_MZVLB256EXD7"),
                ("SCSI", "CdRom&Ven_HL-DT-ST&Prod_DVDRAM_GUD0N", "HL-DT-ST DVDRAM GUD0N",
                 "SCSI\\CdRomHL-DT-STDVDRAM_GUD0N____LV00"),
                ("SCSI", "Disk&Ven_NVMe&Prod_KXG60ZNV512G_TOSHIBA", "NVMe KXG60ZNV512G TOSHIBA",
                 "SCSI\\DiskNVMe____KXG60ZNV512G_TOSAGHA"),
                ("SCSI", "Disk&Ven_ATA&Prod_CT1000MX500SSD1", "CT1000MX500SSD1",
                 "SCSI\\DiskATA_____CT1000MX500SSD1__023"),
                ("IDE", "DiskST3500418AS_____________________________CC38____", "ST3500418AS ATA Device",
                 "IDE\\DiskST3500418AS_____________________________CC38____"),
                ("IDE", "DiskHitachi_HTS545050A7E380_________________GG2OA6C0", "Hitachi HTS545050A7E380 ATA Device",
                 "IDE\\DiskHitachi_HTS545050A7E380_________________GG2OA6C0"),
                ("USBSTOR", "Disk&Ven_SanDisk&Prod_Ultra&Rev_1.00", "SanDisk Ultra USB Device",
                 "USBSTOR\\DiskSanDisk_Ultra___________1.00")]


class Again(Exception):
    """The invented names do not fit: draw others."""


PLANTS = []


def plant(ident, kind, sentence, p=0.25, when=None):
    def add(fn):
        PLANTS.append((ident, kind, sentence, p, when or (lambda R: True), fn))
        return fn
    return add


class Report:
    def __init__(self, number, seed, attempt):
        self.n, self.rng = number, random.Random("%s/%s/%s" % (seed, number, attempt))
        self.rows, self.kinds, self.current, self.lines = {}, [], "", []
        self.path, self.lib, self.mod, self.before, self.after, self.env = [], [], [], [], [], []
        self.args, self.printers, self.devices, self.drives = [], [], [], []
        self.names, self.opengl_names, self.interfaces, self.oem_model = [], [], [], None
        self.drivers, self.temp, self.csidl, self.desktop_file = [], None, {}, ""
        self.counts = {}
        self.identities()
        prepare(self)
        self.plants()
        self.assemble()
        self.check()
        self.damage()

    # --- chance
    def pick(self, things):
        return things[self.rng.randrange(len(things))]

    def chance(self, p):
        return self.rng.random() < p

    def text(self, alphabet, n):
        return "".join(self.pick(alphabet) for _ in range(n))

    def hexa(self, n):
        return self.text("0123456789abcdef", n)

    def caps(self, n):
        return self.text("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", n)

    def word(self, n):
        return self.text("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789", n)

    def number(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return "%s:%d" % (kind, self.counts[kind])

    # --- what must go
    def hide(self, thing, kind, needle, note=""):
        if kind not in KINDS or not needle.strip():
            sys.exit("bad plant " + self.current)
        # `USERNAME=User` would also be found in `USERNAME=user-1`.
        last = re.search(r"[^\\\\/= :@]*$", needle).group().casefold()
        if last and any(k.startswith(last) for k in KINDS):
            return
        plants, text = self.rows.get((thing, needle), (kind, [], ""))[1:]
        self.rows[thing, needle] = kind, plants + [self.current] * (self.current not in plants), text or note

    # --- who and where
    def identities(self):
        r = self.rng
        self.surname = self.pick(SURNAME[0]) + self.pick(SURNAME[1])
        self.first = self.pick(FIRST)
        self.orgword = self.pick(ORG[0]) + self.pick(ORG[1])
        self.org = "%s %s %s" % (self.orgword, self.pick(TRADE), self.pick(LEGAL))
        roll = r.random()
        kinds = [(0.20, "ordinary"), (0.24, "regex"), (0.33, "umlaut"), (0.41, "blanks"), (0.47, "cyrillic"),
                 (0.54, "turkish"), (0.59, "cjk"), (0.65, "contained"), (0.69, "equal"), (0.77, "dotted"), (1, "plain")]
        self.usertype = next(k for limit, k in kinds if roll < limit)
        t = self.usertype
        if t == "umlaut":
            self.surname = self.pick(UMLAUT[0]) + self.pick(UMLAUT[1])
            self.first = self.pick(FIRST8)
        self.user = {"ordinary": lambda: self.pick(ORDINARY), "regex": lambda: self.pick(REGEX),
                     "umlaut": lambda: self.pick([self.surname, self.surname.lower(), self.first + self.surname]),
                     "blanks": lambda: self.first + " " + self.surname, "cyrillic": lambda: self.pick(CYRILLIC),
                     "turkish": lambda: self.pick(TURKISH), "cjk": lambda: self.pick(CJK),
                     "contained": lambda: self.pick(CONTAINED), "equal": lambda: self.surname.lower(),
                     "dotted": lambda: self.first[0].lower() + "." + self.surname.lower(),
                     "plain": lambda: self.pick([self.surname.lower(), self.first[0].lower() + self.surname.lower(),
                                                 self.surname])}[t]()
        self.plain = t not in ("ordinary",)
        if t == "contained":
            self.surname = "Berg" + self.pick(["strunk", "wasser", "klinge"])
            self.first = self.user.capitalize()
            self.org = "%s %s GmbH" % (self.first, self.surname)
            self.orgword = self.first + self.surname[:4]
        self.owner = self.user if t == "blanks" else self.first + " " + self.surname
        # the host
        roll = r.random()
        self.plainhost = True
        if t == "equal":
            self.host = self.pick([self.user, self.user.upper(), self.user.capitalize()])
        elif t == "contained":
            self.host = self.user.upper() + "-PC"
        elif roll < 0.12:
            self.host, self.plainhost = self.pick(ORDINARY_HOST), False
        elif roll < 0.22 and t in ("plain", "dotted", "blanks"):
            self.host = self.pick(["PC-%s", "%s-NB", "nb-%s"]) % self.surname
        elif roll < 0.4:
            self.host = self.orgword.lower() + "-workstation%d" % r.randrange(2, 99)
        elif roll < 0.7:
            self.host = self.orgword + "-PC%02d" % r.randrange(1, 99)
        else:
            self.host = self.pick(["DESKTOP-", "LAPTOP-", "WIN-"]) + self.caps(7)
        self.netbios = self.host.upper()[:15]
        self.indomain = self.chance(0.55)
        self.domain = self.pick(["%s.example", "%s.test", "%s.test", "intra.%s.example", "werk2.%s.test"])
        self.domain = self.domain % self.orgword.lower()
        self.netdomain = self.orgword.upper()[:15]
        number = r.randrange(1, 30)
        self.servers = {k: "%s%s%02d" % (self.pick(["", "srv-", "de-"]), v, number)
                        for k, v in {"file": self.pick(["filesrv", "fsv", "nasbox"]), "print": "printsrv",
                                     "dc": self.pick(["dcmain", "adctl"]), "lic": "licsrv", "web": "wikisrv"}.items()}
        self.windows = self.pick(WINDOWS)
        self.lang = self.pick(sorted(LANGUAGES))
        self.home = "C:\\Users\\" + self.user
        self.profile = "Users"
        self.net = not self.chance(0.1)
        self.manyenv = self.chance(0.15)
        self.cpu = self.pick(CPUS)
        # addresses
        self.v4net = self.pick(["192.0.2.", "198.51.100.", "203.0.113.", "10.%d.%d." % (r.randrange(40, 250),
                               r.randrange(40, 250)), "172.%d.%d." % (r.randrange(16, 32), r.randrange(20, 250)),
                                "192.168.%d." % r.randrange(20, 250)])
        self.ip4 = self.v4net + str(r.randrange(100, 250))
        self.groups = ["2001", "db8", self.text("123456789abcdef", 1) + self.hexa(2), "0", "0", "0",
                       self.text("123456789abcdef", 1) + self.hexa(3), self.text("123456789abcdef", 1) + self.hexa(3)]
        self.ip6 = ":".join(self.groups[:3]) + "::" + ":".join(self.groups[6:])
        self.mac = ["00", "00", "5E", "00", "53", "%02X" % r.randrange(16, 256)]
        if self.chance(0.4):
            self.mac = [self.pick(["8C", "D4", "9E", "02", "F0"])] + ["%02X" % r.randrange(256) for _ in range(5)]
        eui = [int(self.mac[0], 16) ^ 2] + [int(x, 16) for x in self.mac[1:3]] + [255, 254] + [int(x,
            16) for x in self.mac[3:]]
        self.linklocal = "fe80::" + ":".join("%x" % (eui[i] << 8 | eui[i + 1]) for i in (0, 2, 4, 6))
        if self.chance(0.7):
            self.linklocal = "fe80::" + ":".join(self.text("123456789abcdef", 1) + self.hexa(3) for _ in range(4))

    def unhide(self, needle):
        self.rows = {k: v for k, v in self.rows.items() if k[1] != needle}

    def userpath(self, rest, slash="\\", base=None):
        """A path below the user's folder. Ordinary names get needles with their surroundings."""
        base = base if base is not None else "C:" + slash + "Users"
        if not self.plain and self.user.casefold() not in ("public",):
            last = base.replace("/", slash).split(slash)[-1] or base
            self.hide("user:1", "user", last + slash + self.user + slash)
        return base + slash + self.user + slash + rest

    # --- where a text can stand. Each returns nothing; the line holds what must go.
    def into(self, where, text, name=None):
        if where == "mail":
            where = self.pick(["before", "after"])
        if where == "before":
            self.before.append((text, "d"))
        elif where == "after":
            self.after.append((text, "d"))
        elif where == "env":
            name = name or "VK_" + self.pick(["ZIEL", "QUELLE", "EXTRA", "CONFIG"]) + str(len(self.env))
            self.env.append((name, text, "d"))
        else:
            getattr(self, where).append((text, "d"))

    def plants(self):
        for ident, kind, sentence, p, when, fn in PLANTS:
            if p >= 1 and when(self):
                self.run(ident, fn)
        rest = [x for x in PLANTS if x[3] < 1 and x[4](self)]
        self.rng.shuffle(rest)
        chosen = [x for x in rest if self.chance(x[3])]
        more = [x for x in rest if x not in chosen]
        while len(self.kinds) + len(chosen) < 28 and more:
            chosen.append(more.pop())
        for x in chosen[:24]:
            self.run(x[0], x[5])
        if len(self.kinds) < 25:
            raise Again("few plants")

    def run(self, ident, fn):
        self.current = ident
        fn(self)
        self.kinds.append(ident)

    # --- lines
    def k(self, *lines):
        for line in lines:
            self.lines.append((line, "k"))

    def d(self, text):
        for line in text.split("\n"):
            self.lines.append((line, "d"))

    def f(self, *lines):
        for line in lines:
            self.lines.append((line, "f"))

    def put(self, text, mark):
        for line in text.split("\n"):
            self.lines.append((line, mark))

    def assemble(self):
        for size in (40, 60, 80, 100, 120, 140, 160, 180, 210, 240, 280, 320):
            self.rng_state = self.rng.getstate()
            self.lines = []
            self.body(size)
            if sum(m == "k" for _, m in self.lines) >= 0.91 * len(self.lines):
                return
            self.rng.setstate(self.rng_state)
        raise Again("too many lines that are not to stay")

    def check(self):
        keep = "\n".join(l for l, m in self.lines if m == "k")
        folded = keep.casefold() + "\n" + keep.lower()
        whole = "\n".join(l for l, _ in self.lines)
        for (thing, needle) in self.rows:
            if needle not in whole:
                raise Again("not there: %r of %s" % (needle, self.rows[thing, needle]))
            n = needle.casefold()
            if n in folded or needle.lower() in folded:
                raise Again("in a line to keep: %r" % needle)
            if n in FACTS:
                raise Again("a word of the formats: %r" % needle)
        owners = {}
        for (thing, needle) in self.rows:
            if owners.setdefault(needle.casefold(), thing) != thing:
                raise Again("two things: %s and %s, %r" % (thing, owners[needle.casefold()], needle))
        if sum(m == "k" for _, m in self.lines) < 0.9 * len(self.lines):
            raise Again("too few lines to keep")

    def damage(self):
        self.crlf = self.encoding = ""
        self.damages = []
        roll = self.rng.random()
        if roll < 0.04:
            self.crlf = "\r"
        elif roll < 0.08:
            self.lines = [("> " + l, m) for l, m in self.lines]
        elif roll < 0.12:
            self.encoding = "utf-16"
        elif roll < 0.16:
            self.lines = [(l.rstrip(" "), m) for l, m in self.lines]

    def write(self, folder):
        name = os.path.join(folder, "%04d" % self.n)
        text = "".join(l + self.crlf + "\n" for l, _ in self.lines)
        with open(name + ".txt", "wb") as f:
            f.write(("\ufeff" + text).encode("utf-16-le") if self.encoding else text.encode("utf-8"))
        esc = lambda s: s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
        with open(name + ".tsv", "w", encoding="utf-8", newline="\n") as f:
            f.write("statement\tthing or line\tkind\tneedle\tnote\n")
            for (thing, needle), (kind, plants, note) in sorted(self.rows.items()):
                note = "; ".join([" ".join(plants), note]).rstrip("; ")
                f.write("hidden\t%s\t%s\t%s\t%s\n" % (thing, kind, esc(needle), note))
            for i, (_, m) in enumerate(self.lines):
                if m == "k":
                    f.write("keep\t%d\n" % (i + 1))

    # --- the report
    def body(self, size):
        r, k, d = self.rng, self.k, self.d
        if self.before:
            k("Hello,", "", "please find our report below. The program stops when a large project is opened.",
              "The addresses http://127.0.0.1:8080/ and http://localhost/ answer, [::1] does not.", "")
        for text, mark in self.before:
            self.put(text, mark)
        if self.before:
            k("")
        ex, reg, name, edition, release, display, product, sp = self.windows
        k("############ Windows specific section ###########", lab("Windows version:"),
          lab("Version (major.minor.build):"),
          lab("From GetVersionEx:") + ex)
        if reg:
            k(lab("From registry:") + reg)
        k(" " * 19 + name, "Last service pack installed: " + sp, "Windows version information from Registry")
        d(lab("ProductId:") + self.productid)
        k(lab("EditionID:") + edition)
        if release:
            k(lab("ReleaseId:") + release)
        if display:
            k(lab("DisplayVersion:") + display)
        k("PathName:               C:\\Windows", lab("ProductName:            ")[:24] + product)
        d(lab("RegisteredOwner:") + self.ownertext) if self.ownertext else k(lab("RegisteredOwner:"))
        d("RegisteredOrganization: " + self.orgtext) if self.orgtext else k("RegisteredOrganization: ")
        if sp:
            k(lab("CSDVersion:") + sp, "CSDBuildNumber:         1130")
        k(SEP, "This is a 64bit application.", SEP, "Internet Explorer information from Registry",
          lab("Version:           ") + self.pick(["11.789.19041.0", "11.0.9600.18376", "9.0.8112.16421"]),
          lab("Update Version:") + "11.0.1000", lab("KBNumber:") + "KB5031355", SEP)
        cpu, vendor, ident, mhz, rev = self.cpu
        n = self.pick([1, 2, 2, 4])
        k("Processor information: ", lab("Processor architecture:") + "x64 (64bit)",
          lab("Number of processors:") + str(n),
          lab("Active processors:") + "Processor #0")
        k(*[" " * 28 + "Processor #%d" % i for i in range(1, n)])
        k(lab("Processor type:") + "AMD64", "Processor revision:         %d = 0x%s" % (int(rev, 16), rev),
          lab("Processor level:") + "6", lab("Page size:") + "4096", "Minimum Application Address 0x0000000000010000",
          "Maximum Application Address 0x00007ffffffeffff", "Allocation Granularity:     65536 = 0x00010000",
          "Central Processor information from Registry")
        feature = self.hexa(8)
        for i in range(n):
            k("Processor #%d" % i, lab("ProcessorNameString:") + cpu, lab("VendorIdentifier:") + vendor,
              lab("Identifier:") + ident, lab("MHZ:") + "%d MHz = %d.%03d GHz" % (mhz, mhz // 1000, mhz % 1000),
              lab("FeatureSet:") + "0x" + feature)
        k(SEP, "Memory Information:", lab("MemoryLoad:") + "%d%%" % r.randrange(9, 95))
        for label, low, high in (("TotalPhys", 4, 64), ("AvailPhys", 1, 4), ("TotalPageFile", 5, 70),
                                 ("AvailPageFile", 1, 5)):
            b = r.randrange(low << 30, high << 30)
            k(lab(label + ":") + "%d Byte = %d.%d GByte" % (b, b >> 30, (b & (1 << 30) - 1) * 10 >> 30))
        k("TotalVirtual:          140737488224256 Byte = 131071.9 GByte",
          "AvailVirtual:          138533931294720 Byte = 129019.7 GByte", SEP, "Computer name")
        dns = self.domain if self.indomain else ""
        fqdn = self.host + ("." + dns if dns else "")
        for label, value in ((lab("NetBios name:"), self.netbios), (lab("Physical NetBios name:"), self.netbios),
                             (lab("DNS domain:"), dns), (lab("Physical DNS domain:"), dns),
                             (lab("DNS fully qualified:"), fqdn), (lab("Physical DNS fully qualified:"), fqdn),
                             (lab("hostname"), self.host), (lab("Physical hostname"), self.host)):
            if len(value) < 16:  # the section's buffer
                d(label + value) if value else k(label)
        d(lab("User name:") + self.user)
        k(SEP, "OEM Information from Registry", lab("Manufacturer:") + "Fujitsu")
        d(lab("Model:") + self.oem_model) if self.oem_model else k(lab("Model:") + "ESPRIMO P757")
        k(SEP, *between("SystemInformation from Registry", ">>> Info about video from registry:"))
        k(">>> Info about video from registry:", "", *VIDEO[:r.randrange(20, len(VIDEO))])
        for path in self.opengl_names:
            k("### Service: nvlddmkm", "0000", "   Driver Version: 31.0.15.3623")
            d("   OpenGL Driver Name: " + path)
        k(SEP, ">>> Info about drivers from registry:", "", "-" * 28)
        words = GENERIC.get({"gb": "en", "tr": "en", "pl": "en"}.get(self.lang, self.lang), {})
        left = size
        classes = [c for c in CLASSES if c[0] not in ("Processor:",)]
        extra = r.sample(LOOKALIKE, r.randrange(2, 5))
        for i, (title, drivers) in enumerate(classes):
            blocks = [x for x in drivers if left > 0 and self.chance(0.8)]
            left -= len(blocks)
            while blocks and left > 0 and size > 80 and len(blocks) < size // 16:
                blocks = blocks + [self.pick(drivers)]
                left -= 1
            marked = [[(l, "k") for l in b] for b in blocks]
            if title == "Net:":
                for desc, ver, date, prov, dev, inf, sec in extra:
                    marked.append([(a + b, "k") for a, b in (
                        ("   Driver Description: ", desc), ("   Driver Version:     ", ver),
                        ("   Driver Date:        ", date), ("   Provider Name:      ", prov),
                        ("   Matching Device ID: ", dev), ("   InfPath:            ", inf),
                        ("   InfSection:         ", sec))])
                marked += self.drivers
            k(title)
            for j, block in enumerate(marked):
                if j:
                    k("")
                for line, mark in block:
                    for old, new in words.items():
                        if line == "   Driver Description: " + old:
                            line = "   Driver Description: " + new
                    self.lines.append((line, mark))
            k("-" * 28)
        k(SEP, *between("Time Zone information from Registry", SEP))
        k(SEP, ">>> Info about installed Velkor applications from registry:", "")
        args = list(self.args)
        apps = r.sample(APPLICATIONS, r.randrange(2, len(APPLICATIONS)))
        if args and not any(a[-1].endswith('"%1"') for a in apps):
            apps = [a for a in APPLICATIONS if a[-1].endswith('"%1"')]
        places = [a for a in apps if a[-1].endswith('"%1"')]
        for a in apps:
            mine = []
            if args and a in places:
                mine = args if a is places[-1] else [args.pop()]
            k(*a[:-1])
            if mine:
                d(a[-1][:-4] + " ".join(t for t, _ in mine) + ' "%1"')
                args = [] if a is places[-1] else args
            else:
                k(a[-1])
            k("")
        k(">>> Info about installed Velkor Visual Basic applications from registry:", "")
        for a in r.sample(BASIC, r.randrange(0, len(BASIC) + 1)):
            k(*a)
            k("")
        k(SEP, "WinSxS directory entries", *r.sample(WINSXS, r.randrange(3, len(WINSXS))))
        path, dirty = self.pathvalue()
        k(SEP, "Some environment variables:", "OS       = Windows_NT")
        self.put("PATH     = " + path, dirty)
        d("HOMEPATH = " + self.home[2:])
        d("TEMP     = " + (self.temp or self.home + "\\AppData\\Local\\Temp"))
        k("PROCESSOR_IDENTIFIER = %s, %s" % (ident, vendor))
        k(SEP, "Disk information: ")
        self.drivelines()
        k(SEP)
        self.devicelines()
        k(SEP, ">> Info about 'PARALLEL PORTS' ports from registry:", ">> Info about 'SERIALCOMM' ports from registry:",
          "\\Device\\Serial0   COM1", "")
        k(SEP, "Registry quota:", lab("Used [bytes]:") + str(r.randrange(10 ** 8, 4 * 10 ** 8)),
          lab("Allowed [bytes]:") + "4294967295", SEP, "Windows system directories",
          lab("System directory:") + "C:\\Windows",
          lab("System Wow64 directory:") + "C:\\Windows\\SysWOW64", "Special Folders: ")
        roaming = self.home + "\\AppData\\Roaming"
        folders = {"PERSONAL": self.home + "\\Documents",
                   "PROGRAMS": roaming + "\\Microsoft\\Windows\\Start Menu\\Programs",
                   "PROGRAM_FILES": "C:\\Program Files", "LOCAL_APPDATA": self.home + "\\AppData\\Local",
                   "APPDATA": roaming}
        folders.update(self.csidl)
        for key, value in folders.items():
            self.put("CSIDL_%s    %s" % (key, value), "k" if key == "PROGRAM_FILES" else "d")
        k(SEP, *between("Standard Bonjour: installed.", "Loaded modules/DLLs:"))
        k("Loaded modules/DLLs:")
        mods = [(m, "k") for m in ["C:\\Program Files\\Velkor\\Q9 V3\\Q9.exe"] + MODULES]
        mods += [(m, "f" if "\\Users\\%s\\" % self.user in m else "k") for m in r.sample(KEEP_MODULES, r.randrange(1,
                                                                                                                   4))]
        for m in self.mod:
            mods.insert(r.randrange(1, len(mods) + 1), m)
        for text, mark in mods:
            self.put(text, mark)
        hour, day = r.randrange(7, 19), r.randrange(10, 28)
        k(SEP, "###### System informations retrieved using Qt #######",
          "Local Date and Time: %d.12.2023 %02d:41:27" % (day, hour),
          "UTC   Date and Time: %d.12.2023 %02d:41:27" % (day, hour - 1), "ActiveBias: -60 min", SEP)
        k(*between("Qt Global", "QCoreApplication:"))
        k("QCoreApplication:", lab("Application Version:") + "3.1.447", lab("Application Name:") + "Q9 V3.1",
          lab("Application DirPath:") + "C:/Program Files/Velkor/Q9 V3",
          lab("Application FilePath:") + "C:/Program Files/Velkor/Q9 V3/Q9.exe",
          lab("Application PID:") + str(r.randrange(100, 20000)), "Organization Domain:  ",
          lab("Organization Name:") + "Velkor",
          lab("Library Paths:") + "C:/Program Files/Velkor/Q9 V3/plugins", " " * 22 + "C:/Program Files/Velkor/Q9 V3")
        if self.chance(0.4):
            self.put(" " * 22 + "C:/Users/Public/Velkor/plugins", "f" if self.user == "Public" else "k")
        for text, mark in self.lib:
            self.put(" " * 22 + text, mark)
        lang = LANGUAGES[self.lang]
        k(SEP, "QLocale", lab("Country:") + lang[0], lab("Language:         ") + lang[1],
          lab("Measuring System:") + lang[2], SEP)
        screens = between("QScreen (hardware)", "QScreen (Desktop)")
        k(*(screens if self.chance(0.6) else screens[:15] + [SEP]))
        k("QScreen (Desktop)")
        d("Desktop file name: " + self.desktop_file) if self.desktop_file else k("Desktop file name: ")
        k(*between("Number of screens:  2", "QDesktopServices"))
        k("QDesktopServices")
        home = self.home.replace("\\", "/")
        for label, value, shown in (
                ("Desktop", home + "/Desktop", lang[3]),
                ("Documents", self.csidl.get("PERSONAL", home + "/Documents").replace("\\", "/"), lang[4]),
                ("Home", home, lang[5]), ("Data", home + "/AppData/Local/Velkor/Q9 V3.1", lang[6]),
                ("Temp", (self.temp or home + "/AppData/Local/Temp").replace("\\", "/"), lang[7]),
                ("Applications", home + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs", lang[8]),
                ("Fonts", "C:/Windows/Fonts", lang[9])):
            if label == "Desktop":
                k("HomeLocation")
            self.put((label + ":").ljust(27) + value, "k" if label == "Fonts" else "d")
            k((label + " [displayName]").ljust(27) + shown)
        k(SEP, "Qt Accessibility", "QAccessible::isActive() = %d" % r.randrange(2), SEP, "QPrinterInfo",
          "Available printers:")
        printers = list(self.printers)
        if self.chance(0.5):
            printers.append(("Microsoft Print to PDF", "f"))
        if not printers:
            k("    <None>")
        for i, (text, mark) in enumerate(printers):
            self.lines.append(("   " + text + ("" if i else "    [default printer]"), mark))
        k(SEP, "QHostInfo")
        d(lab("Local host name:") + self.host)
        d(lab("Local domain name:")[:19] + dns) if dns else k("Local domain name: ")
        k(SEP, "Network Interfaces Info")
        self.interfacelines()
        k(SEP, "System environemnt (QProcess::systemEnvironment()):")
        self.environment(path, dirty, ident, vendor, rev, n)
        k(SEP)
        opengl = between("#### QGLFormat #### ",
                         "#### Direct OpenGL calls (using QGLWidget with default QGLFormat) ####")
        k(*opengl)
        if self.chance(0.8):
            names = OPENGL[-1].split(" = ")[1].split()
            k("#### Direct OpenGL calls (using QGLWidget with default QGLFormat) ####",
              "glGetString(GL_VERSION)  = 4.6.14761 Compatibility Profile Context 21.10.26.02 27.20.21026.2006",
              "glGetString(GL_VENDOR)   = ATI Technologies Inc.",
              "glGetString(GL_RENDERER) = Radeon (TM) Pro WX 2100 Graphics",
              "glGetString(GL_EXTENSIONS) = " + " ".join(names[:r.randrange(10, 40)]) + " ")
        k(SEP)
        if self.after:
            k("")
        for text, mark in self.after:
            self.put(text, mark)

    def pathvalue(self):
        entries = [("C:\\Windows\\system32", "k"), ("C:\\Windows", "k"), ("C:\\Windows\\System32\\Wbem", "k"),
                   ("C:\\Program Files\\Velkor\\Common", "k")]
        entries[2:2] = self.path
        return ";".join(t for t, _ in entries), "d" if self.path else "k"

    def drivelines(self):
        r = self.rng
        if self.chance(0.5):
            self.k("A:\\ removable media      ")
        lines = [("fixed drive          ", "NTFS", l, m) for l, m in [self.pick([("", "k"), ("Windows", "f"), ("OS",
                                                                                                               "f")])]]
        lines += self.drives
        letters = "CDEFGHIJKLMNOPQRSTUVWXYZ"
        for letter, (kind, fs, label, mark) in zip(letters, lines):
            total = r.randrange(300, 9000)
            self.lines.append(("%s:\\ %s%s  %s  Free: %d.%d GByte Total: %d.%d GByte " % (
                letter, kind, fs, label, r.randrange(3, total) // 10, r.randrange(10), total // 10, r.randrange(10)),
                mark))
        self.k("%s:\\ CD/DVD drive         " % letters[len(lines)])

    def devicelines(self):
        rows = [(bus, [(key, "k"), ("   Device Description:  @disk.inf,%disk_devdesc%;Laufwerk", "k"),
                       ("   Friendly Name:       " + friendly, "k"), ("   Hardware ID:         " + hardware, "k"),
                       ("   Service:             disk", "k")]) for bus, key, friendly, hardware in
                KEEP_DEVICES if self.chance(0.4)]
        rows += self.devices
        for bus in ("FDC", "IDE", "SCSI", "USBSTOR"):
            self.k(">>> Info about '%s' disk devices from registry:" % bus)
            for b, lines in rows:
                if b == bus:
                    for text, mark in lines:
                        self.lines.append((text, mark))
                    self.k("", "")

    def device(self, serial, bus, key, friendly, hardware):
        d = lambda text, dirty: (text, "d" if dirty else "k")
        self.devices.append((bus, [d(key, serial in key),
                                   ("   Device Description:  @disk.inf,%disk_devdesc%;Laufwerk", "k"),
                                   ("   Friendly Name:       " + friendly, "d"),
                                   ("   LocationInformation: Bus Number 0, Target Id 0, LUN 0", "k"),
                                   d("   Hardware ID:         " + hardware, serial in hardware),
                                   ("   Service:             disk", "k")]))

    def interfacelines(self):
        k, d = self.k, self.d
        if self.net:
            base = self.v4net
            k(ITEM)
            self.put(" ".join(self.names) or "Intel(R) Ethernet Connection (5) I219-LM",
                     "d" if self.names else "k")
            d("Hardware address: " + ":".join(self.mac))
            k("Status: Up, Running", "Addresses: IP , netmask , broadcast")
            d(self.linklocal + "%ethernet_32769 , ffff:ffff:ffff:ffff:: , ")
            if self.v6used:
                d(self.ip6 + " , ffff:ffff:ffff:ffff:: , ")
            d("%s , 255.255.255.0 , %s255" % (self.ip4, base))
            for line in self.interfaces:
                d(line)
            if self.gateways == 1:
                d("Gateway: %s1, 255.255.255.255" % base)
            else:
                for i in range(self.gateways):
                    d("Gateway %d: %s%d, 255.255.255.255" % (i + 1, base, [1, 254, 253][i]))
            k("DHCP enabled:  1")
            d("DHCP server: %s2, 255.255.255.255" % base)
            k("Lease obtained: Thu Dec 14 07:12:33 2023", "Lease expires:  Fri Dec 15 07:12:33 2023")
            k("Have WINS: %d" % self.wins)
            if self.wins:
                d("Primary WINS Server: %s10, 255.255.255.255" % base)
                d("Secondary WINS Server: %s11, 255.255.255.255" % base)
            for mac in self.more_macs:
                k(ITEM, self.pick(["VirtualBox Host-Only Ethernet Adapter", "Hyper-V Virtual Ethernet Adapter",
                                   "TAP-Windows Adapter V9"]))
                d("Hardware address: " + mac)
                k("Status: Down, Not running", "Addresses: IP , netmask , broadcast", "<no address>",
                  "Gateway: 0.0.0.0, 0.0.0.0", "DHCP enabled:  0", "Have WINS: 0")
        k(ITEM, "Loopback Pseudo-Interface 1", "Loopback interface", "Hardware address: ", "Status: Up, Running",
          "Addresses: IP , netmask , broadcast", "::1 , ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff , ",
          "127.0.0.1 , 255.0.0.0 , 127.255.255.255")

    def environment(self, path, dirty, ident, vendor, rev, n):
        appdata = self.home + "\\AppData"
        temp = self.temp or appdata + "\\Local\\Temp"
        rows = [("ALLUSERSPROFILE", "C:\\ProgramData", "k"), ("APPDATA", appdata + "\\Roaming", "d"),
                ("CommonProgramFiles", "C:\\Program Files\\Common Files", "k"),
                ("CommonProgramFiles(x86)", "C:\\Program Files (x86)\\Common Files", "k"),
                ("COMPUTERNAME", self.netbios, "d"), ("ComSpec", "C:\\Windows\\system32\\cmd.exe", "k"),
                ("HOMEDRIVE", "C:", "f"), ("HOMEPATH", self.home[2:], "d"), ("LOCALAPPDATA", appdata + "\\Local", "d"),
                ("NUMBER_OF_PROCESSORS", str(n), "k"), ("OS", "Windows_NT", "k"), ("Path", path, dirty),
                ("PATHEXT", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC", "k"),
                ("PROCESSOR_ARCHITECTURE", "AMD64", "k"), ("PROCESSOR_IDENTIFIER", ident + ", " + vendor, "k"),
                ("PROCESSOR_LEVEL", "6", "k"), ("PROCESSOR_REVISION", rev, "k"), ("ProgramData", "C:\\ProgramData", "k"),
                ("ProgramFiles", "C:\\Program Files", "k"), ("ProgramFiles(x86)", "C:\\Program Files (x86)", "k"),
                ("PUBLIC", "C:\\Users\\Public", "f"), ("SystemDrive", "C:", "k"), ("SystemRoot", "C:\\Windows", "k"),
                ("TEMP", temp, "d"), ("TMP", temp, "d"), ("USERNAME", self.user, "d"), ("USERPROFILE", self.home, "d"),
                ("windir", "C:\\Windows", "k")]
        if self.manyenv:
            rows += [("VK_SCHALTER_%02d" % i, self.pick(["1", "ein", "debug", "C:\\Program Files\\Java\\jdk-17",
                                                         "4711"]), "f")
                     for i in range(60 - len(rows) - len(self.env))]
        rows += self.env
        for name, value, mark in sorted(rows, key=lambda x: x[0].upper()):
            self.put("  %s=%s" % (name, value), mark)


# --- the plants. A plant with chance 1 is in every report that it fits.
def plain(R): return R.plain
def latin(R): return R.usertype in ("plain", "umlaut", "blanks", "dotted", "equal", "contained")
def cased(R): return latin(R) and "ß" not in R.user or R.usertype == "cyrillic"
def net(R): return R.net
def plainnet(R): return R.net and R.plain
def indomain(R): return R.indomain
def has_org(R): return bool(R.orgtext)


PLACES = ["mod", "lib", "path"]


@plant("user:name", "user", "the name of the user on its line, in the environment and in the paths of the profile", 1,
       plain)
def _(R):
    R.hide("user:1", "user", R.user)


@plant("user:ordinary", "user", "a user named by an ordinary word, only where it is clearly the name", 1,
       lambda R: R.usertype == "ordinary")
def _(R):
    R.hide("user:1", "user", "User name:" + " " * 20 + R.user)
    if len(R.user) > 1 and R.user != "Public":
        R.hide("user:1", "user", "USERNAME=" + R.user)
    if R.user != "Public":
        R.hide("user:1", "user", "HOMEPATH = \\Users\\" + R.user)
        R.hide("user:1", "user", "Home:".ljust(27) + "C:/Users/" + R.user)
        R.userpath("")
        R.userpath("", "/")


@plant("user:ordinary-domain", "user", "an ordinary name behind a domain: DOMAIN\\a", 0.7,
       lambda R: R.usertype == "ordinary" and R.indomain and R.user != "Public")
def _(R):
    R.hide("user:1", "user", R.netdomain + "\\" + R.user)
    R.hide("domain:netbios", "domain", R.netdomain, "may share the alias of domain:1")
    R.into("mail", "Logged on as " + R.netdomain + "\\" + R.user)


@plant("user:ordinary-module", "user", "an ordinary name in the path of a loaded module", 0.6,
       lambda R: R.usertype == "ordinary" and R.user != "Public")
def _(R):
    R.into("mod", R.userpath("AppData\\Local\\Velkor\\Q9 V3\\helper.dll"))


def seen(ident, types, sentence):
    @plant(ident, "user", sentence, 1, lambda R: R.usertype == types)
    def _(R):
        R.hide("user:1", "user", R.user)


seen("user:regex", "regex", "a user whose name looks like a regular expression")
seen("user:umlaut", "umlaut", "a user with umlauts or accents")
seen("user:blanks", "blanks", "a user whose name holds blanks")
seen("user:cyrillic", "cyrillic", "a user in Cyrillic letters")
seen("user:cjk", "cjk", "a user in Chinese, Japanese or Korean letters")
seen("user:dotted", "dotted", "a user with a dot in the name")
seen("user:contained", "contained", "a user whose name is part of the names of host and organisation")
seen("user:equals-host", "equal", "a user named as the host; both may have either alias")


@plant("user:turkish", "user", "a user with Turkish letters, in other cases too (I, ı, İ, i)", 1,
       lambda R: R.usertype == "turkish")
def _(R):
    R.hide("user:1", "user", R.user)
    upper = R.user.replace("i", "İ").replace("ı", "I").upper()
    lower = R.user.replace("I", "ı").replace("İ", "i").lower()
    for form, place in ((upper, "mod"), (lower, "path"), (lower.upper(), "lib"), (lower.upper().lower(), "mod")):
        if form != R.user:
            R.hide("user:1", "user", form)
            R.into(place, "C:\\Users\\%s\\AppData\\Local\\Velkor\\q9.dll" % form)


@plant("user:upper-case", "user", "the user's folder in capitals", 0.35, cased)
def _(R):
    R.hide("user:1", "user", R.user.upper())
    R.into(R.pick(["mod", "path"]), "C:\\USERS\\%s\\APPDATA\\LOCAL\\PROGRAMS\\TOOLS" % R.user.upper())


@plant("user:sharp-s", "user", "a name with ß in capitals (SS)", 0.9, lambda R: R.usertype == "umlaut" and "ß" in R.user)
def _(R):
    R.hide("user:1", "user", R.user.upper(), "arguable")
    R.into("mod", "C:\\USERS\\%s\\APPDATA\\LOCAL\\TOOLS\\HOOK.DLL" % R.user.upper())


@plant("user:mixed-case", "user", "the user's folder in letters of mixed case", 0.3, cased)
def _(R):
    mixed = "".join(c.upper() if i % 2 else c.lower() for i, c in enumerate(R.user))
    R.hide("user:1", "user", mixed)
    R.into(R.pick(PLACES), "c:\\users\\%s\\appdata\\local\\tools\\bin" % mixed)


@plant("user:documents-and-settings", "user", "the old folder of profiles", 0.3, plain)
def _(R):
    R.into(R.pick(PLACES), "C:\\Documents and Settings\\%s\\Application Data\\Velkor\\old" % R.user)


@plant("user:unix-home", "user", "/home/NAME/, also behind a Windows path", 0.25, plain)
def _(R):
    R.into(R.pick(["lib", "path"]),
           R.pick(["/home/%s/.local/lib", "Z:\\home\\%s\\tools", "\\\\?\\C:\\Users\\%s\\bin"]) % R.user)


@plant("user:forward-slashes", "user", "the user's folder with slashes in a library path", 0.35)
def _(R):
    R.into("lib", R.userpath("AppData/Roaming/Velkor/plugins", "/"))


@plant("user:percent", "user", "the name percent-coded in a file address", 0.4,
       lambda R: R.plain and quote(R.user, safe="") != R.user)
def _(R):
    coded = quote(R.user, safe="")
    if R.chance(0.3):
        coded = coded.lower()
    R.hide("user:1", "user", coded)
    R.into(R.pick(["mail", "lib", "args"]), "file:///C:/Users/%s/Documents/settings.ini" % coded)


@plant("user:short-name", "user", "the folder's short 8.3 name in TEMP", 0.6,
       lambda R: latin(R) and (len(R.user) > 8 or " " in R.user))
def _(R):
    short = re.sub("[ .]", "", R.user).upper()[:6] + "~1"
    R.hide("user:1", "user", short)
    R.temp = "C:\\Users\\%s\\AppData\\Local\\Temp" % short


@plant("user:short-name-path", "user", "the folder's short 8.3 name in PATH, number 2", 0.3,
       lambda R: latin(R) and (len(R.user) > 8 or " " in R.user))
def _(R):
    short = re.sub("[ .]", "", R.user).upper()[:6] + "~2"
    R.hide("user:1", "user", short)
    R.into("path", "C:\\Users\\%s\\bin" % short)


@plant("user:domain-backslash", "user", "DOMAIN\\user in the text around the report or in a command", 0.3, plain)
def _(R):
    R.hide("domain:netbios", "domain", R.netdomain, "may share the alias of domain:1")
    R.into(R.pick(["mail", "args"]), R.netdomain + "\\" + R.user)


@plant("user:principal", "user", "user@domain", 0.3, lambda R: R.plain and R.usertype not in ("regex", "blanks"))
def _(R):
    R.hide("domain:1", "domain", R.domain)
    R.into(R.pick(["mail", "args", "lib"]), "%s@%s" % (R.user, R.domain))


@plant("user:mail-address", "user", "a mail address of the person", 0.4)
def _(R):
    flat = (R.first + "." + R.surname).lower().translate(str.maketrans("äöüßåžéë", "aousazee"))
    address = flat + "@" + R.orgword.lower() + R.pick([".example", ".test", ".invalid"])
    R.hide(R.number("address"), "user", address)
    R.into(R.pick(["before", "after", "args", "env"]), address, "EMAIL")


@plant("user:owner", "user", "the registered owner's full name", 0.75)
def _(R):
    if R.ownertext not in ("", "Windows User"):
        R.into("mail", R.owner)
    else:
        R.ownertext = R.owner
    if R.owner == R.user:
        R.hide("user:1", "user", R.owner)
    else:
        R.hide("user:owner", "user", R.owner, "may share the alias of user:1")


@plant("user:owner-broken-letters", "user", "the registered owner with letters lost in reading", 0.6,
       lambda R: R.usertype == "umlaut")
def _(R):
    broken = re.sub("[^ -~]", "\ufffd", R.first + " " + R.surname)
    if R.ownertext not in ("", "Windows User"):
        R.into("mail", "From: " + broken)
    else:
        R.ownertext = broken
    R.hide("user:owner-broken", "user", broken, "may share the alias of user:1")


@plant("user:owner-part", "user", "the owner's family name in a path", 0.35, lambda R: R.usertype != "umlaut")
def _(R):
    if R.ownertext not in ("", "Windows User"):
        R.into("mail", R.first + " " + R.surname)
    else:
        R.ownertext = R.first + " " + R.surname
    R.hide("user:owner" if R.owner != R.user else "user:1", "user", R.first + " " + R.surname,
           "may share the alias of user:1")
    R.hide("user:1" if R.surname.casefold() == R.user.casefold() else "user:surname", "user", R.surname,
           "may share the alias of any user")
    R.into(R.pick(PLACES), "D:\\Daten\\%s\\Velkor" % R.pick([R.surname, R.surname.upper(), R.surname.lower()]))
    R.into("mod", "E:\\%s\\tools\\vkview.dll" % R.surname)


@plant("user:signature", "user", "the person's name below a mail around the report", 0.35)
def _(R):
    R.ownertext = R.owner if R.ownertext in ("", "Windows User") else R.ownertext
    R.before.append(("Dear support, the program stops when I open a project. The report is below.", "k"))
    R.after.append((R.pick(["Kind regards,", "Mit freundlichen Grüßen", "Cordialement,"]), "k"))
    R.into("after", R.owner)
    R.hide("user:1" if R.owner == R.user else "user:owner", "user", R.owner, "may share the alias of user:1")


@plant("user:in-host", "user", "the family name inside the host's name", 1,
       lambda R: R.surname.casefold() in R.host.casefold() and R.usertype != "equal")
def _(R):
    R.hide("host:1", "host", R.host)


@plant("user:in-printer", "user", "the name in a printer's name", 0.3, plain)
def _(R):
    name = R.pick(["Drucker von %s", "%s - Büro 3. OG", "OfficeJet (%s)"]) % R.user
    R.hide(R.number("printer"), "printer", name)
    R.printers.append((name, "d"))


@plant("user:in-label", "user", "the name in the label of a drive", 0.3, plain)
def _(R):
    name = R.pick(["%s privat", "BACKUP_%s", "USB %s"]) % R.user
    R.hide(R.number("label"), "label", name)
    R.drives.append((R.pick(["removable media      ", "fixed drive          "]), "NTFS", name, "d"))


@plant("user:module", "user", "the path of a loaded module in the user's folder", 0.4, plain)
def _(R):
    R.into("mod", R.home + "\\AppData\\Local\\Programs\\Overlay\\overlay64.dll")


@plant("user:search-path", "user", "entries of PATH in the user's folder", 0.4)
def _(R):
    R.into("path", R.userpath("AppData\\Local\\Microsoft\\WindowsApps"))


@plant("user:open-command", "user", "a command of an application with a path of the user", 0.3)
def _(R):
    R.into("args", '--config "%s"' % R.userpath("AppData\\Roaming\\Velkor\\q9.ini"))


@plant("user:folder-elsewhere", "user", "the folders of the shell on another drive", 0.25, plain)
def _(R):
    if "PERSONAL" in R.csidl:
        R.into("lib", "D:/Profile/%s/Eigene Dateien" % R.user)
        return
    R.csidl["PERSONAL"] = "D:\\Profile\\%s\\Eigene Dateien" % R.user


@plant("user:folder-on-server", "user", "the folders of the shell on a server", 0.3, plain)
def _(R):
    s = R.servers["file"]
    R.hide("host:file", "host", s)
    R.hide("share:home", "share", "\\\\" + s + "\\home$")
    R.csidl["APPDATA"] = "\\\\%s\\home$\\%s\\AppData" % (s, R.user)
    R.csidl["PROGRAMS"] = R.csidl["APPDATA"] + "\\Microsoft\\Windows\\Start Menu\\Programs"


@plant("user:second", "user", "a second user of the machine", 0.35)
def _(R):
    other = R.pick(SURNAME[0]).lower() + R.pick(["ulf", "ilda", "erich", "ahild"]) + R.pick(["", ".adm", "-x",
                                                                                             " junior"])
    R.hide("user:second", "user", other)
    R.into("path", "C:\\Users\\%s\\AppData\\Local\\Programs\\Git\\bin" % other)
    R.into("mod", "c:\\users\\%s\\Desktop\\hook.dll" % other)


@plant("user:profile-suffix", "user", "a profile's folder with the domain or 000 behind the name", 0.25, plain)
def _(R):
    R.into(R.pick(PLACES), "C:\\Users\\%s%s\\AppData\\Local\\Velkor" % (R.user, R.pick([".000", "." + "TEMP", "_old"])))


@plant("user:decomposed", "user", "the name with combining marks instead of umlauts", 0.6,
       lambda R: R.usertype == "umlaut")
def _(R):
    import unicodedata
    name = unicodedata.normalize("NFD", R.user)
    R.hide("user:1", "user", name)
    R.into(R.pick(PLACES), "C:\\Users\\%s\\Documents\\Velkor" % name)


@plant("user:wrong-encoding", "user", "the name's UTF-8 read as Latin-1 (JÃ¶rn)", 0.6, lambda R: R.usertype == "umlaut")
def _(R):
    name = R.user.encode("utf-8").decode("cp1252", "replace")
    if "\ufffd" in name:
        name = R.user.encode("utf-8").decode("latin-1")
    if not name.isprintable():
        raise Again("controls in the name")
    R.hide("user:1", "user", name)
    R.into(R.pick(PLACES), "C:\\Users\\%s\\Documents\\Velkor" % name)


@plant("user:owner-address", "user", "a mail address as registered owner", 0.08)
def _(R):
    address = "%s%d@%s.example" % (R.pick(SURNAME[0]).lower(), R.rng.randrange(100, 999), R.orgword.lower())
    R.hide("user:owner-address", "user", address)
    if R.ownertext in ("", "Windows User"):
        R.ownertext = address
    else:
        R.into("mail", "Answer to " + address)


@plant("user:opengl-path", "user", "the path of an OpenGL driver in the user's folder", 0.2, plain)
def _(R):
    R.opengl_names.append(R.home + "\\AppData\\Local\\Mesa\\opengl32.dll")


@plant("user:desktop-file", "user", "the desktop file name in the user's folder", 0.2, plain)
def _(R):
    R.desktop_file = R.home.replace("\\", "/") + "/Desktop/q9.desktop"


@plant("user:option", "user", "/user:NAME or --user NAME in a command", 0.25, lambda R: R.plain)
def _(R):
    R.into("args", R.pick(['/user:"%s"', "--user=%s", "-u %s"]) % R.user)


@plant("user:current-directory", "user", "the current directory of a drive in the environment (=C:)", 0.3, plain)
def _(R):
    R.env.append(("=C:", R.home + "\\Desktop", "d"))


@plant("user:joined", "user", "the name joined to other words by _ - or .", 0.25, plain)
def _(R):
    R.into(R.pick(["mod", "lib", "path", "args"]), R.pick([
        "D:\\Backup\\q9_%s.dll", "C:\\Velkor\\%s-settings", "C:\\Temp\\vk.%s.cache", "E:\\%s_alt\\bin"]) % R.user)


@plant("user:punctuation", "user", "the name between marks in the text around the report", 0.25, plain)
def _(R):
    R.into("mail", R.pick(["Reported by <%s>.", "Account: '%s'", "(%s)", "user=%s;", "%s: it does not start",
                           "|%s|"]) % R.user)


# --- hosts
@plant("host:mail-header", "host", "host and address in the head of a mail", 0.25)
def _(R):
    name, ip = "MX-" + R.pick(SURNAME[0]).upper() + R.caps(3), "198.51.100." + str(R.rng.randrange(100, 250))
    R.hide("host:mail", "host", name)
    R.hide("ip:mail", "ip", ip)
    R.into("before", "Received: from %s ([%s]) by mx.invalid; Mon, 6 Jan 2025 09:12:44 +0100" % (name, ip))


@plant("host:name", "host", "the host's names, upper case as NetBIOS name", 1, lambda R: R.plainhost)
def _(R):
    if R.usertype == "equal":
        R.hide("host:1", "host", lab("NetBios name:") + R.netbios, "same text as user:1, either alias")
        R.hide("host:1", "host", "COMPUTERNAME=" + R.netbios, "same text as user:1, either alias")
        return
    R.hide("host:1", "host", R.host)
    R.hide("host:1", "host", R.netbios)


@plant("host:ordinary", "host", "a host named by an ordinary word", 1, lambda R: not R.plainhost)
def _(R):
    R.hide("host:1", "host", lab("NetBios name:") + R.netbios)
    R.hide("host:1", "host", lab("Physical NetBios name:") + R.netbios)
    R.hide("host:1", "host", lab("hostname") + R.host)
    R.hide("host:1", "host", lab("Physical hostname") + R.host)
    R.hide("host:1", "host", lab("Local host name:") + R.host)
    R.hide("host:1", "host", "COMPUTERNAME=" + R.netbios)


@plant("host:truncated", "host", "the host's name cut to 15 characters beside the long one", 1,
       lambda R: R.plainhost and len(R.host) > 15)
def _(R):
    R.hide("host:1", "host", R.netbios)
    R.into(R.pick(PLACES), "\\\\%s\\tools" % R.netbios)


@plant("host:other-case", "host", "the host's name in small or mixed letters elsewhere", 0.35,
       lambda R: R.plainhost and R.usertype != "equal")
def _(R):
    form = R.pick([R.host.lower(), R.host.swapcase(), R.host.title()])
    R.hide("host:1", "host", form)
    R.into(R.pick(["lib", "path", "mail", "args"]), R.pick(["\\\\%s\\C$\\Tools", "http://%s:8080/status",
                                                            "//%s/tools"]) % form)


@plant("host:full-name", "host", "the host's fully qualified name", 0.4, lambda R: R.plainhost and R.indomain)
def _(R):
    R.hide("domain:1", "domain", R.domain)
    R.into(R.pick(["lib", "path", "mail"]), "\\\\%s.%s\\public" % (R.host.lower(), R.domain))


@plant("host:ordinary-network-path", "host", "a host with an ordinary name at the start of a network path", 0.6,
       lambda R: not R.plainhost)
def _(R):
    R.hide("host:1", "host", "\\\\%s\\" % R.host)
    R.into(R.pick(PLACES), "\\\\%s\\tools\\bin" % R.host)


@plant("host:logon-server", "host", "the logon server", 0.35)
def _(R):
    R.hide("host:dc", "host", R.servers["dc"].upper())
    R.env.append(("LOGONSERVER", "\\\\" + R.servers["dc"].upper(), "d"))
    if R.chance(0.5):
        R.into(R.pick(PLACES), "\\\\%s\\NETLOGON\\tools" % R.servers["dc"])


@plant("host:client", "host", "the client of a remote session", 0.3)
def _(R):
    name = R.pick(["LAPTOP-", "THINCLIENT-"]) + R.caps(6)
    R.hide("host:client", "host", name)
    R.env.append(("CLIENTNAME", name, "d"))
    R.env.append(("SESSIONNAME", "RDP-Tcp#%d" % R.rng.randrange(0, 99), "f"))
    R.printers.append(("Quittungsdrucker (umgeleitet 2) an " + name, "d"))


@plant("host:file-server", "host", "a file server in paths of modules, libraries or PATH", 0.35)
def _(R):
    s = R.pick([R.servers["file"], R.servers["file"].upper()])
    R.hide("host:file", "host", s)
    where = R.pick(PLACES)
    R.into(where, ("//%s/apps/velkor" if where == "lib" else "\\\\%s\\apps\\velkor\\bin") % s)


@plant("host:long-path-form", "host", "a server in the long form of a network path (\\\\?\\UNC\\)", 0.25)
def _(R):
    R.hide("host:file", "host", R.servers["file"])
    R.into("mod", "\\\\?\\UNC\\%s\\apps\\vkview.dll" % R.servers["file"])


@plant("host:print-server", "host", "a printer on a server", 0.35)
def _(R):
    R.hide("host:print", "host", R.servers["print"])
    R.hide("printer:server", "printer", "\\\\%s\\HP LaserJet 4250" % R.servers["print"])
    R.printers.append(("\\\\%s\\HP LaserJet 4250" % R.servers["print"], "d"))


@plant("host:redirected-printer", "host", "a printer behind another host", 0.3)
def _(R):
    name = "NB-" + R.pick(SURNAME[0]) + R.caps(4)
    R.hide("host:redirect", "host", name)
    R.printers.append(("Laserdrucker an %s (von Sitzung 3)" % name, "d"))


@plant("host:web", "host", "a server of the house in an address of the web", 0.3)
def _(R):
    full = R.servers["web"] + "." + R.domain
    R.hide("host:web", "host", full)
    R.into(R.pick(["args", "mail", "lib"]), R.pick(["https://%s/velkor/help", "http://%s:8090/api?x=1"]) % full)


@plant("host:licence-server", "host", "a licence server as port@host", 0.3)
def _(R):
    R.hide("host:lic", "host", R.servers["lic"])
    R.into(R.pick(["args", "env"]), "27000@" + R.servers["lic"], "VK_LICENSE_FILE")


@plant("host:session-domain", "host", "the host's name as the user's domain", 1,
       lambda R: not R.indomain and R.plainhost and R.usertype != "equal")
def _(R):
    R.env.append(("USERDOMAIN", R.netbios, "d"))
    R.env.append(("USERDOMAIN_ROAMINGPROFILE", R.netbios, "d"))


@plant("host:in-label", "host", "the host's name as the label of a drive", 0.2,
       lambda R: R.plainhost and R.usertype != "equal")
def _(R):
    R.drives.append(("fixed drive          ", "NTFS", R.host + "_D", "d"))
    R.hide(R.number("label"), "label", R.host + "_D")


@plant("host:address-name", "host", "a host named by its address (ip-192-0-2-57)", 0.25, net)
def _(R):
    name = "ip-" + R.ip4.replace(".", "-")
    R.hide("host:address", "host", name, "may be taken as an address")
    R.into(R.pick(["lib", "path", "mail"]), "\\\\%s.%s\\c$" % (name, R.domain))
    R.hide("domain:1", "domain", R.domain)


# --- domains and organisations
@plant("domain:dns", "domain", "the DNS domain in the sections of the computer's names and of Qt", 1, indomain)
def _(R):
    R.hide("domain:1", "domain", R.domain)


@plant("domain:environment", "domain", "the domain in the environment", 0.8, indomain)
def _(R):
    R.hide("domain:netbios", "domain", R.netdomain, "may share the alias of domain:1")
    R.hide("domain:1", "domain", R.domain.upper())
    R.env.append(("USERDNSDOMAIN", R.domain.upper(), "d"))
    R.env.append(("USERDOMAIN", R.netdomain, "d"))


@plant("domain:policies", "domain", "the domain as the server of a network path", 0.35, indomain)
def _(R):
    R.hide("domain:1", "domain", R.domain)
    R.into(R.pick(PLACES), R.pick(["\\\\%s\\SYSVOL\\scripts", "\\\\%s\\dfs\\apps"]) % R.domain)


@plant("domain:distinguished", "domain", "the domain in parts (DC=...)", 0.2, indomain)
def _(R):
    name = ",".join("DC=" + p for p in R.domain.split("."))
    R.hide("domain:parts", "domain", name, "may share the alias of domain:1")
    R.into("mail", "OU=Clients," + name)


@plant("organisation:name", "organisation", "the registered organisation", 1, has_org)
def _(R):
    R.hide("organisation:1", "organisation", R.org)


@plant("organisation:program-folder", "organisation", "the organisation as a folder of programs", 0.35, has_org)
def _(R):
    R.into(R.pick(PLACES), "C:\\Program Files\\%s\\Tools" % R.org.rstrip("."))
    R.hide("organisation:1", "organisation", R.org.rstrip("."))


@plant("organisation:certificate", "organisation", "the organisation in the path of a certificate", 0.3, has_org)
def _(R):
    name = R.org.rstrip(".").replace(" ", "_")
    R.hide("organisation:joined", "organisation", name, "may share the alias of organisation:1")
    R.into(R.pick(["args", "lib"]), "C:/ProgramData/certs/%s_Root_CA.pem" % name)


@plant("organisation:upper-case", "organisation", "the organisation in capitals in a path", 0.25, has_org)
def _(R):
    R.hide("organisation:1", "organisation", R.org.rstrip(".").upper())
    R.into(R.pick(PLACES), "D:\\%s\\CAD" % R.org.rstrip(".").upper())


@plant("organisation:mail", "organisation", "the organisation below a mail", 0.3, has_org)
def _(R):
    R.into("after", R.org)


@plant("organisation:percent", "organisation", "the organisation percent-coded", 0.25, has_org)
def _(R):
    R.hide("organisation:1", "organisation", quote(R.org))
    R.into(R.pick(["lib", "mail"]), "file:///C:/ProgramData/%s/q9.ini" % quote(R.org))


@plant("organisation:one-drive", "organisation", "the organisation in the name of the OneDrive folder", 0.3,
       lambda R: bool(R.orgtext) and R.plain)
def _(R):
    R.into(R.pick(PLACES), R.home + "\\OneDrive - %s\\Velkor" % R.org.rstrip("."))
    R.hide("organisation:1", "organisation", R.org.rstrip("."))


# --- products and serial numbers
@plant("product:id", "product", "the product id of Windows", 1)
def _(R):
    R.hide("product:1", "product", R.productid)


@plant("product:id-elsewhere", "product", "the product id in the text around the report", 0.3)
def _(R):
    R.into("mail", "Windows: " + R.productid)


@plant("serial:disk-name", "serial", "a serial number, unlabelled, behind the model of a disk", 0.4)
def _(R):
    s = "S" + R.text("0123456789", 2) + R.caps(3) + "0" + R.text("0123456789", 7) + "X"
    R.hide(R.number("serial"), "serial", s)
    R.device(s, "SCSI", "Disk&Ven_Samsung&Prod_SSD_860_EVO", "Samsung SSD 860 EVO 500GB " + s,
             "SCSI\\DiskSamsung_SSD_860_EVO_500GB_" + s)


@plant("serial:labelled", "serial", "a labelled serial number in the name of a disk", 0.4)
def _(R):
    s = R.text("0123456789ABCDEF", 12)
    R.hide(R.number("serial"), "serial", s)
    R.device(s, "USBSTOR", "Disk&Ven_Intenso&Prod_Rainbow_Line&Rev_8.07", "Intenso Rainbow Line %s%s" % (
        R.pick(["S/N: ", "SN:", "Serial Number: ", "serial no. ",
                "SerNo="]), s), "USBSTOR\\DiskIntenso_Rainbow_Line____8.07_" + s)


@plant("serial:hardware-id", "serial", "a serial number in hardware id and friendly name", 0.35)
def _(R):
    s = "WD-WCC6Y" + R.text("0123456789", 7)
    R.hide(R.number("serial"), "serial", s)
    R.device(s, "IDE", "DiskWDC_WD10EZEX-08WN4A0____________________01.01A01", "WDC WD10EZEX-08WN4A0 (%s)" % s,
             "IDE\\DiskWDC_WD10EZEX-08WN4A0_" + s)


@plant("serial:device-key", "serial", "a serial number in the name of a device's key", 0.35)
def _(R):
    s = "4C5300010" + R.text("0123456789", 11)
    R.hide(R.number("serial"), "serial", s)
    R.device(s, "USBSTOR", "Disk&Ven_SanDisk&Prod_Cruzer&Rev_1.26&SN_" + s, "SanDisk Cruzer USB Device (SN %s)" % s,
             "USBSTOR\\DiskSanDisk_Cruzer__________1.26")


@plant("serial:two-devices", "serial", "two devices of one model with different serial numbers", 0.2)
def _(R):
    for _ in range(2):
        s = "Z1D" + R.caps(2) + R.text("0123456789", 5)
        R.hide(R.number("serial"), "serial", s)
        R.device(s, "SCSI", "Disk&Ven_ATA&Prod_ST2000DM001", "ATA ST2000DM001-1CH1 Serial " + s,
                 "SCSI\\DiskATA_____ST2000DM001-1CH1 SN=" + s)


@plant("serial:machine", "serial", "the machine's serial number behind its model", 0.3)
def _(R):
    s = "YLNS" + R.text("0123456789", 8)
    R.hide(R.number("serial"), "serial", s)
    R.oem_model = "ESPRIMO P757 (S/N %s)" % s


@plant("serial:mail", "serial", "the machine's serial number in the text around the report", 0.3)
def _(R):
    s = R.pick(["PF", "CN", "5CG"]) + R.text("0123456789", 2) + R.caps(5)
    R.hide(R.number("serial"), "serial", s)
    R.into("mail", R.pick(["Serial number: ", "S/N ", "Seriennummer: ", "Service tag: "]) + s)


# --- addresses
@plant("mac:colons", "mac", "the hardware address of an interface", 1, net)
def _(R):
    R.hide("mac:1", "mac", ":".join(R.mac))


def mac(ident, sentence, form, p=0.3):
    @plant(ident, "mac", sentence, p, net)
    def _(R):
        text = form(R.mac)
        R.hide("mac:1", "mac", text)
        R.into(R.pick(["mail", "mail", "args", "lib"]), R.pick(["adapter ", "mac=", "wol "]) + text)


mac("mac:hyphens", "the same hardware address with hyphens", "-".join)
mac("mac:dots", "the same hardware address as three groups with dots", lambda m: ".".join(
    "".join(m)[i:i + 4] for i in (0, 4, 8)).lower())
mac("mac:bare", "the same hardware address without separators", lambda m: "".join(m))
mac("mac:small", "the same hardware address in small letters", lambda m: ":".join(m).lower())
mac("mac:groups", "the same hardware address with hyphens in small letters", lambda m: "-".join(m).lower(), 0.2)


@plant("mac:more", "mac", "more interfaces with other hardware addresses", 0.4, net)
def _(R):
    for i in range(R.rng.randrange(1, 4)):
        m = ":".join(["0A", "00", "27"] + ["%02X" % R.rng.randrange(256) for _ in range(3)])
        R.hide(R.number("mac-other"), "mac", m)
        R.more_macs.append(m)


@plant("mac:bluetooth", "mac", "a hardware address in the device id of a Bluetooth device", 0.3)
def _(R):
    m = "001A7D" + R.text("0123456789ABCDEF", 6)
    R.hide("mac:bluetooth", "mac", m)
    R.drivers.append([("   Driver Description: Bluetooth Device", "k"), ("   Driver Version:     10.0.19041.1", "k"),
                      ("   Matching Device ID: BTHENUM\\Dev_" + m, "d")])


@plant("mac:interface-name", "mac", "a hardware address in the name of an interface", 0.25, net)
def _(R):
    R.hide("mac:1", "mac", "-".join(R.mac))
    R.names.append("Ethernet " + "-".join(R.mac))


@plant("organisation:interface", "organisation", "the organisation in the name of an interface", 0.2,
       lambda R: R.net and bool(R.orgtext))
def _(R):
    R.names.append("VPN " + R.org)


@plant("organisation:driver", "organisation", "the organisation as provider of a driver", 0.2, has_org)
def _(R):
    R.drivers.append([("   Driver Description: Messkarte PCI", "k"), ("   Driver Version:     2.0.0.14", "k"),
                      ("   Provider Name:      " + R.org, "d"), ("   Matching Device ID: PCI\\VEN_10B5&DEV_9050", "k")])


@plant("user:interface", "user", "the user in the name of an interface", 0.2, plainnet)
def _(R):
    R.names.append("Hotspot (%s)" % R.user)


@plant("ip:v4", "ip", "the IPv4 address with its broadcast address, gateway and DHCP server", 1, net)
def _(R):
    R.hide("ip:1", "ip", R.ip4)
    R.hide("ip:broadcast", "ip", R.v4net + "255")
    R.hide("ip:gateway", "ip", "Gateway: " + R.v4net + "1,")
    R.hide("ip:dhcp", "ip", "DHCP server: " + R.v4net + "2,")


@plant("ip:link-local", "ip", "the link-local address with its zone", 1, net)
def _(R):
    R.hide("ip:local", "ip", R.linklocal)


@plant("ip:gateways", "ip", "several gateways", 0.5, net)
def _(R):
    R.gateways = R.pick([2, 3])
    R.unhide("Gateway: " + R.v4net + "1,")
    R.hide("ip:gateway", "ip", "Gateway 1: " + R.v4net + "1,")
    for n in (254, 253)[:R.gateways - 1]:
        R.hide("ip:gateway-%d" % n, "ip", R.v4net + str(n))


@plant("ip:servers", "ip", "the servers of WINS", 0.5, net)
def _(R):
    R.wins = 1
    R.hide("ip:wins-1", "ip", R.v4net + "10,")
    R.hide("ip:wins-2", "ip", R.v4net + "11,")


@plant("ip:v6", "ip", "a global IPv6 address", 0.6, net)
def _(R):
    R.v6used = True
    R.hide("ip:6", "ip", R.ip6)


def v6(ident, sentence, form, p=0.22):
    @plant(ident, "ip", sentence, p, net)
    def _(R):
        R.v6used = True
        R.hide("ip:6", "ip", R.ip6)
        needle, text = form(R)
        R.hide("ip:6", "ip", needle)
        R.into(R.pick(["mail", "args", "lib", "path"]), text)


def full6(R): return ":".join(g.zfill(4) for g in R.groups)
def pair(needle, form="%s"): return needle, form % needle


v6("ip:v6-full", "the same IPv6 address with all digits", lambda R: pair(full6(R), "ping/%s"))
v6("ip:v6-capitals", "the same IPv6 address in capitals", lambda R: pair(R.ip6.upper(), "host/%s"))
v6("ip:v6-zeros", "the same IPv6 address with the zeros written", lambda R: pair(":".join(R.groups), "via/%s"))
v6("ip:v6-brackets", "the same IPv6 address in brackets with a port", lambda R: pair(R.ip6, "http://[%s]:8443/velkor"))
v6("ip:v6-network-path", "the same IPv6 address as server of a network path", lambda R: pair(
    R.ip6.replace(":", "-"), "\\\\%s.ipv6-literal.net\\apps"))
v6("ip:v6-dotted-prefix", "the same IPv6 address with a length of its prefix", lambda R: pair(R.ip6, "route/%s/64"))


def v4(ident, sentence, form, p=0.22):
    @plant(ident, "ip", sentence, p, net)
    def _(R):
        needle, text = form(R)
        R.hide("ip:1", "ip", needle)
        R.into(R.pick(["mail", "args", "lib", "path"]), text)


v4("ip:address", "the IPv4 address in an address of the web", lambda R: pair(R.ip4, "http://%s/velkor/"))
v4("ip:port", "the IPv4 address with a port", lambda R: pair(R.ip4, "tcp/%s:5025"))
v4("ip:network-path", "the IPv4 address as server of a network path", lambda R: pair(R.ip4, "\\\\%s\\apps"))


@plant("ip:hyphens", "ip", "the IPv4 address with hyphens in a name", 0.25, net)
def _(R):
    R.hide("ip:hyphens", "ip", R.ip4.replace(".", "-"), "may have the alias of ip:1 or of a host")
    R.into(R.pick(["mail", "args", "lib"]), "host-%s.dyn.invalid" % R.ip4.replace(".", "-"))


v4("ip:reverse", "the IPv4 address as a name for reverse look-up", lambda R: pair(
    ".".join(reversed(R.ip4.split("."))), "%s.in-addr.arpa"))
v4("ip:mapped", "the IPv4 address mapped into IPv6", lambda R: pair(R.ip4, "route/::ffff:%s"))
v4("ip:mapped-hexadecimal", "the IPv4 address mapped into IPv6 with hexadecimal digits", lambda R: pair(
    "::ffff:%02x%02x:%02x%02x" % tuple(int(p) for p in R.ip4.split(".")), "route/%s"), 0.15)
v4("ip:underscores", "the IPv4 address in the name of a printer's port", lambda R: pair(R.ip4, "IP_%s"))


@plant("ip:other", "ip", "addresses of other machines", 0.35)
def _(R):
    ip = R.pick(["192.0.2.", "198.51.100.", "203.0.113.", "172.29.88.", "10.211.55."]) + str(R.rng.randrange(100, 250))
    R.hide("ip:other", "ip", ip)
    R.into(R.pick(["args", "lib", "path", "mail"]), "\\\\%s\\data" % ip)


@plant("ip:like-a-version", "ip", "an address that begins as the version of a driver, which stays", 0.2, net)
def _(R):
    R.drivers.append([("   Driver Description: Intel(R) HD Graphics 4600", "k"),
                      ("   Driver Version:     10.18.10.4252", "k"),
                      ("   Provider Name:      Intel Corporation", "k")])
    ip = "10.18.10.%d" % R.pick([42, R.rng.randrange(43, 99)])
    R.hide("ip:version-like", "ip", ip + (" , 255" if ip.endswith(".42") else ""))
    R.hide("ip:version-like-broadcast", "ip", "10.18.10.255")
    R.interfaces.append("%s , 255.255.255.0 , 10.18.10.255" % ip)


@plant("ip:printer", "ip", "an address in a printer's name", 0.25)
def _(R):
    ip = R.pick(["192.0.2.", "198.51.100."]) + str(R.rng.randrange(30, 99))
    R.hide("ip:printer", "ip", ip)
    R.printers.append(("Etikettendrucker (%s)" % ip, "d"))


@plant("ip:unique-local", "ip", "an IPv6 address of a private network", 0.25, net)
def _(R):
    ip = "fd%s:%s:%s::%s" % (R.hexa(2), "1" + R.hexa(3), "2" + R.hexa(3), "3" + R.hexa(3))
    R.hide("ip:private-6", "ip", ip)
    R.interfaces.append(ip + " , ffff:ffff:ffff:ffff:: , ")


# --- printers, labels, shares, folders
@plant("printer:room", "printer", "a printer named after its place", 0.5)
def _(R):
    name = R.pick(["Empfang Haus 7", "Kopierer Labor Ost", "Buchhaltung Farbe", "3rd floor west wing",
                   "Плоттер Цех 4"]) + \
        " " + R.caps(3)
    R.hide(R.number("printer"), "printer", name)
    R.printers.append((name, "d"))


@plant("printer:regex", "printer", "a printer whose name looks like a regular expression", 0.1)
def _(R):
    name = "Plotter (A0+ [neu] *%s*" % R.caps(3)
    R.hide(R.number("printer"), "printer", name)
    R.printers.append((name, "d"))


@plant("printer:elsewhere", "printer", "a printer's name in a command, too", 0.25)
def _(R):
    name = "Lager-" + R.pick(SURNAME[0]) + "-" + R.caps(4)
    R.hide(R.number("printer"), "printer", name)
    R.printers.append((name, "d"))
    R.into("args", '/pt "%s"' % name)


@plant("label:personal", "label", "a personal label of a drive", 0.5)
def _(R):
    name = R.pick(["MESSWERTE", "Familienfotos", "Архив", "Büro Süd", "KUNDENDATEN"]) + " " + R.caps(2)
    R.hide(R.number("label"), "label", name)
    R.drives.append(("fixed drive          ", "NTFS", name, "d"))


@plant("label:ordinary", "label", "an ordinary word as the label of a drive", 0.3)
def _(R):
    R.hide("label:ordinary", "label", "FAT32  Backup  Free")
    R.drives.append(("removable media      ", "FAT32", "Backup", "d"))


@plant("label:network", "label", "the label of a network drive", 0.4)
def _(R):
    name = R.orgword + " " + R.pick(["Projekte", "Team", "Transfer"])
    R.hide(R.number("label"), "label", name)
    R.drives.append(("remote/network drive ", "NTFS", name, "d"))


@plant("share:drive", "share", "the current directory of a network drive", 0.3)
def _(R):
    share = "\\\\%s\\%s" % (R.servers["file"], R.pick(["konstruktion$", "gruppe7", "Vertrieb Nord"]))
    R.hide(R.number("share"), "share", share)
    R.hide("host:file", "host", R.servers["file"])
    R.env.append(("=Z:", share + "\\offen", "d"))


@plant("share:path", "share", "a network drive in PATH", 0.35)
def _(R):
    share = "\\\\%s\\%s" % (R.servers["file"], "abt" + R.caps(4) + "$")
    R.hide(R.number("share"), "share", share)
    R.hide("host:file", "host", R.servers["file"])
    R.into("path", share + "\\bin")


@plant("share:documents", "share", "the documents on a network drive", 0.25)
def _(R):
    share = "\\\\%s\\%s" % (R.servers["file"], "privat%d$" % R.rng.randrange(10, 99))
    R.hide(R.number("share"), "share", share)
    R.hide("host:file", "host", R.servers["file"])
    if "PERSONAL" in R.csidl:
        R.into("mod", share + "\\Documents\\hook.dll")
    else:
        R.csidl["PERSONAL"] = share + "\\Documents"


def folder(ident, sentence, where, rest, p=0.3):
    @plant(ident, "folder", sentence, p, plain)
    def _(R):
        name = R.pick(["Projekt ", "Kunde ", "Angebot_"]) + R.pick(PROJECT) + " " + str(R.rng.randrange(10, 99))
        R.hide(R.number("folder"), "folder", name)
        R.into(where, (R.home + "\\" + rest % name).replace("\\", "/" if where == "lib" else "\\"))


folder("folder:module", "a project's folder below the user's in the path of a module", "mod", "Documents\\%s\\calc.dll")
folder("folder:library", "a project's folder below the user's in a library path", "lib", "source\\%s\\plugins")
folder("folder:search-path", "a project's folder below the user's in PATH", "path", "Desktop\\%s\\bin")
folder("folder:environment", "a project's folder below the user's in the environment", "env", "Documents\\%s")
folder("folder:command", "a project's folder below the user's in a command", "args", "Documents\\%s\\setup.ini")


# --- secrets
def b64(R, n):
    return R.text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", n)


def secret(ident, sentence, make, places, p=0.2, variable=None):
    @plant(ident, "secret", sentence, p)
    def _(R):
        needle, text = make(R)
        R.hide(R.number("secret"), "secret", needle)
        R.into(R.pick(places), text, variable)


def fixed(form, n, prefix="", letters=None):
    def make(R):
        value = prefix + (R.text(letters, n) if letters else R.word(n))
        return value, form % value
    return make


HEX = "0123456789abcdef"
ANY = ["args", "mail", "env", "lib"]
TEXT = ["args", "mail", "env"]
secret("secret:address-password", "a password in an address", fixed("https://deploy:%s@packages.invalid/simple", 14,
                                                                    "Pw-"),
       ANY + ["path"], 0.3, "PIP_INDEX")
secret("secret:address-token", "a token as the user of an address", fixed("https://%s@git.invalid/tools.git", 32), TEXT)
secret("secret:connection-string", "a password in a connection string",
       fixed("Server=db;Database=vk;User Id=vkapp;Password=%s;Encrypt=yes", 12, "Q!"), TEXT, 0.25, "VK_DATABASE")
secret("secret:connection-string-short", "a password as Pwd= in a connection string",
       fixed("Driver={SQL Server};Uid=vkapp;Pwd=%s;", 12), TEXT)
secret("secret:cloud-key-id", "a key id of a cloud", fixed("%s", 16, "AK" + "IA", "ABCDEFGHJKLMNPQRSTUVWXYZ234567"),
       ANY, 0.2,
       "AWS_ACCESS_KEY_ID")
secret("secret:cloud-key", "a secret key of a cloud", fixed("aws_secret_access_key=%s", 40), TEXT, 0.2)
secret("secret:github", "a token of GitHub", fixed("%s", 36, "gh" + "p_"), ANY, 0.2, "GITHUB_TOKEN")
secret("secret:github-fine", "a token of GitHub in the long form", fixed("%s", 59, "github" + "_pat_" + "11A"), ANY)
secret("secret:gitlab", "a token of GitLab", fixed("%s", 20, "gl" + "pat-"), ANY + ["path"], 0.2, "CI_JOB_TOKEN")
secret("secret:slack", "a token of Slack", fixed("%s", 30, "xo" + "xb-2", "0123456789abcdefghijkm"), ANY, 0.2,
       "SLACK_TOKEN")
secret("secret:google", "an API key of Google", fixed("https://maps.invalid/api/js?key=%s", 35, "AI" + "za"), ANY)
secret("secret:bearer", "an authorisation header with a bearer", fixed("Authorization: Bearer %s", 40), TEXT, 0.25)
secret("secret:basic", "an authorisation header with name and password", fixed("Authorization: Basic %s==", 30), TEXT)
secret("secret:api-key", "an API key as option", fixed("--api-key=%s", 32), TEXT)
secret("secret:hexadecimal-key", "a long key of hexadecimal digits behind its name", fixed("token=%s", 64, "", HEX), ANY)
secret("secret:query-token", "an access token in the query of an address",
       fixed("https://api.invalid/v1/state?access_token=%s&lang=de", 40), ANY)
secret("secret:signature", "a signed address (SAS)",
       fixed("https://store.invalid/box?sv=2022-11-02&se=2030-01-01&sr=c&sig=%s%%3D", 43), TEXT)
secret("secret:account-key", "an account's key in a connection string",
       fixed("DefaultEndpointsProtocol=https;AccountName=vkstore;AccountKey=%s==", 86), TEXT)
secret("secret:option", "a password as option of a command", fixed("--password=%s", 12, "Zx#"), TEXT, 0.3)
secret("secret:option-blank", "a password behind an option and a blank", fixed("--password %s", 12, "Yk+"), TEXT)
secret("secret:option-slash", "a password as option with a slash", fixed("/pass:%s", 12), TEXT, 0.25)
secret("secret:option-quoted", "a password with blanks in quotes", fixed('/password:"correct horse %s"', 8), TEXT)
secret("secret:proxy", "the password of a proxy", fixed("http://proxyuser:%s@proxy.invalid:3128", 12), TEXT, 0.3,
       "HTTPS_PROXY")
secret("secret:percent-coded", "a percent-coded password in an address", fixed("ftp://vk:%s%%40%%21@ftp.invalid/in",
                                                                               12), TEXT)
secret("secret:licence-key", "a licence key behind its name",
       lambda R: pair("-".join(R.caps(5) for _ in range(4)), R.pick(["--license=%s", "Licence key: %s",
                                                                     "LicenseKey=%s"])), TEXT)
secret("secret:mail-password", "a password told in the mail", fixed(R"Password: %s", 12, "Nn9-"), ["mail"], 0.25)
secret("secret:environment", "a password in the environment", fixed("%s", 11, "Ee%"), ["env"], 0.3, "VK_PASSWORT")
secret("secret:environment-base64", "a key in Base64 in the environment", fixed("%s=", 43), ["env"], 0.3,
       "VK_SIGNING_KEY")


@plant("secret:windows-key", "secret", "a product key of Windows", 0.3)
def _(R):
    key = "-".join(R.text("BCDFGHJKMPQRTVWXY2346789", 5) for _ in range(5))
    R.hide(R.number("secret"), "secret", key)
    R.into(R.pick(["mail", "env", "args"]), R.pick(["Windows key %s", "%s"]) % key, "WINKEY")


@plant("secret:web-token", "secret", "a JSON web token", 0.25)
def _(R):
    token = "ey" + "JhbGciOiJIUzI1NiJ9." + "ey" + "J" + b64(R, 40) + "." + b64(R, 43)
    R.hide(R.number("secret"), "secret", token)
    R.into(R.pick(ANY), token, "ID_TOKEN")


@plant("secret:key-block", "secret", "a private key in several lines", 0.3)
def _(R):
    kind = R.pick(["RSA ", "", "EC ", "OPENSSH "])
    thing, body = R.number("secret"), [b64(R, 64) for _ in range(R.rng.randrange(3, 7))] + [b64(R, 22) + "=="]
    for line in body:
        R.hide(thing, "secret", line)
    name = kind + "PRIVATE " + "KEY-----"
    block = "\n".join(["-----BEGIN " + name] + body + ["-----END " + name])
    R.into(R.pick(["env", "mail"]), block, "TLS_SCHLUESSEL")


def prepare(R):
    """What the plants change."""
    R.productid = "%s-%s-%s-AA%s" % (R.text("0123456789", 5), R.text("0123456789", 5), R.text("0123456789", 5),
                                     R.caps(3))
    R.ownertext = "" if R.chance(0.5) else "Windows User"
    R.orgtext = R.org if R.usertype == "contained" or R.chance(0.75) else ""
    R.v6used, R.gateways, R.wins, R.more_macs = False, 1, 0, []


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    folder, count, seed = sys.argv[1], int(sys.argv[2]), sys.argv[3] if len(sys.argv) > 3 else "1"
    os.makedirs(folder, exist_ok=True)
    used, again = {}, {}
    for n in range(1, count + 1):
        for attempt in range(60):
            try:
                report = Report(n, seed, attempt)
                break
            except Again as e:
                again[str(e).split(":")[0]] = again.get(str(e).split(":")[0], 0) + 1
                if os.environ.get("SHOW_AGAIN"):
                    print(n, e, file=sys.stderr)
        else:
            sys.exit("report %d: no names fit" % n)
        report.write(folder)
        for ident in report.kinds:
            used[ident] = used.get(ident, 0) + 1
    with open(os.path.join(folder, "kinds.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("id\tkind\tsentence\treports\n")
        for ident, kind, sentence, *_ in PLANTS:
            f.write("%s\t%s\t%s\t%d\n" % (ident, kind, sentence, used.get(ident, 0)))


if __name__ == "__main__":
    main()
