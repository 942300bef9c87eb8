"""Writes texts/leaving.txt: the example report of a person, a computer and a network that are invented.

Usage: python3 derive_leaving.py, in this folder.
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]

# What stands in the example report, and what stands there instead. Each occurs.
REPLACED = [
    ("RegisteredOwner:        \n", "RegisteredOwner:        Quirina Möhlenkamp\n"),
    ("RegisteredOrganization: \n", "RegisteredOrganization: Zwirbelbach Feinwerk\n"),
    ("12345-oem-0000001-54321", "48271-OEM-9036614-27715"),
    ("NetBios name:                 VM\n", "NetBios name:                 KRANICHNEST\n"),
    ("Physical NetBios name:        VM\n", "Physical NetBios name:        KRANICHNEST\n"),
    ("DNS domain:           \n", "DNS domain:           zwirbelbach.example\n"),
    ("Physical DNS domain:   \n", "Physical DNS domain:   zwirbelbach.example\n"),
    ("DNS fully qualified:          vm\n", "DNS fully qualified:          kranichnest.zwirbelbach.example\n"),
    ("Physical DNS fully qualified: vm\n", "Physical DNS fully qualified: kranichnest.zwirbelbach.example\n"),
    ("hostname                      vm\n", "hostname                      kranichnest\n"),
    ("Physical hostname             vm\n", "Physical hostname             kranichnest\n"),
    ("Local host name:   vm\n", "Local host name:   kranichnest\n"),
    ("Local domain name: \n", "Local domain name: zwirbelbach.example\n"),
    ("COMPUTERNAME=VM\n", "COMPUTERNAME=KRANICHNEST\n"),
    ("USERDOMAIN=VM\n", "USERDOMAIN=KRANICHNEST\n"),
    ("LOGONSERVER=\\\\VM\n", "LOGONSERVER=\\\\KRANICHNEST\n"),
    ("tester", "qmoehlenkamp"),
    ("02:00:5E:10:00:01", "02:00:5E:4D:7B:C3"),
    ("192.0.2.17 ,", "192.0.2.86 ,"),
    ("Gateway: 192.0.2.1, ", "Gateway: 192.0.2.241, "),
    ("fe80::5eff:fe10:1%ethernet_6", "fe80::5eff:fe4d:7bc3%ethernet_6"),
    ("    <None>\n", "   Kopierstube Ost    [default printer]\n   Microsoft Print to PDF\n"),
    ("  CLIENTNAME=Console\n",
     "  CLIENTNAME=Console\n"
     "  BUILD_TOKEN=vexq-71kk-pudding-0042\n"
     "  PROXY_URL=http://qmoehlenkamp:Hummelflug77@192.0.2.241:3128/\n"
     "  CONTACT=quirina.moehlenkamp@zwirbelbach.example\n"),
    ("   Driver Description: USB Serial Converter\n", "   Driver Description: USB Serial Converter Tannenried\n"),
    ("   Driver Description: USB Serial Port\n", "   Driver Description: USB Serial Port [Erlenhof 3]\n"),
    ("C:\\vkreport\\platforms\\qwindows.dll\n",
     "C:\\vkreport\\platforms\\qwindows.dll\nC:\\Messdaten\\Tannenried\\filter.dll\n"),
    ("Z:\\ fixed drive          NTFS    Free", "Z:\\ remote/network drive NTFS  ANGEBOTE-2031  Free"),
]

text = (ROOT / "docs/example-report.txt").read_bytes().decode()
for old, new in REPLACED:
    if old not in text:
        raise SystemExit("missing: %r" % old)
    text = text.replace(old, new)
(HERE / "texts/leaving.txt").write_bytes(text.encode())
