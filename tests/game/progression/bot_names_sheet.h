#pragma once

#include <array>
#include <string_view>

// 200 names of the main board's bots on one device, as they were read for anything that an English, German or Spanish
// reader would take amiss. A change of the generator or of its syllables changes them; read the new ones before
// putting them here.
inline constexpr std::array<std::string_view, 200> BotNamesSheet{
    "drala",          "LOYA",         "chromekoala",  "Nomir",          "astroturtle01", "liny2024",     "SKYVEAN",
    "gasolin_64",     "TRORENAX",     "Elarik_09",    "Kalo",           "fralo_202",     "DALAN",        "Zanomir",
    "FIZAVIN",        "orion",        "NitroMole01",  "Brinoix",        "Ruvo365",       "SWIFTPANDA90", "tromarin",
    "ARROW42",        "VAOS27",       "vortex777",    "mako_50",        "ULTRABEAVER",   "solarPiston",  "ORIRAN247",
    "blizzard96",     "bririlo",      "HARIDA",       "Frarenan",       "Nebel",         "MightyBison",  "TROAN03",
    "Sparky-Puma",    "Soshavo",      "Gazala",       "Bolt",           "Piloto73",      "DizzyRabbit",  "Nilo",
    "Kida33",         "viki",         "LONY",         "siric",          "MiniWheel",     "dalion",       "sterne55",
    "GrandEagle",     "DASH",         "raos123",      "ORIIX",          "Skipper_70",    "Sturm95",      "silalia",
    "Lura_321",       "beviny",       "FUNKE_09",     "motor_96",       "Spark_99",      "ESTRELLA202",  "Ramilia",
    "EpicHawk",       "DRIFTER12",    "KILA",         "fuzzytiger",     "flitzer_999",   "Racer12",      "sily",
    "Rocket_Lemur",   "lucky-lynx",   "Beric",        "Turbo_Comet",    "BraveFox_02",   "VAOS_96",      "Sol11",
    "megatucan",      "TINYOTTER",    "xan",          "berenzo",        "KORIC",         "nova-raven",   "PIXELSHARK",
    "krazo",          "VARIK_73",     "Leis23",       "Nira",           "AVASHAVIN",     "Snappy_Moose", "neon-conejo",
    "zuny",           "mana99",       "VANY",         "silan23",        "Rueda",         "bero_321",     "COMET71",
    "Brila",          "Filaki",       "Zevin12",      "Trueno999",      "iloko",         "silverDragon", "VIDA_500",
    "NODOR_900",      "Riis",         "luna79",       "BlitzDelfin_79", "ELARAVIN",      "STORM03",      "MIOS_707",
    "Ruro_202",       "ELAUS_37",     "Ilous",        "WILDHAMSTER",    "maxiZorro",     "ILODIZO",      "SonicLobo",
    "Jolly_Wolf_75",  "RAPID-OSO",    "quasar",       "orisona",        "BRIRIC",        "siruda",       "vroom21",
    "Raser_55",       "POLARKIWI",    "umana_7000",   "NUBE_55",        "VelozRocket11", "SunnyGear",    "GOLDENGECKO",
    "KISHARIC",       "mimir10",      "HappyPinguin", "rayofalcon-71",  "zaro16",        "xavila",       "BRINA",
    "Pulsar_22",      "MARIK202",     "umaro",        "KOIX",           "ORBIT",         "Jet95",        "KINO",
    "cosmic-badger",  "Draly_404",    "flinkdachs",   "TIDA_99",        "zulan",         "SOON03",       "Karalo",
    "kravo",          "thunder",      "zoom10",       "HARO321",        "Filan_247",     "ririno",       "FENA",
    "iloax",          "ZippyDingo20", "Zuruax",       "Gano",           "volt",          "RetroBear",    "zuya_11",
    "beis",           "CHROME_KOALA", "Avavivo",      "Nomir",          "Quinro_47",     "vios",         "KurveTurtle",
    "MeteorMole",     "astropanda",   "SpeedyBeaver", "VientoPiston",   "Nitro_Bison33", "BoostPuma",    "Cyclone97",
    "SWIFTRABBIT-95", "ULTRA-WHEEL",  "Quinna",       "GasolinEagle",   "ArrowHawk",     "Vius",         "VortexTiger",
    "Marenrin",       "Zunia",        "Kasharic",     "BlizzardLemur",  "JARIK",         "Nebel",        "ZEKO55",
    "Skyya_50",       "daric19",      "SOLARLYNX79",  "Mighty-Comet"};
