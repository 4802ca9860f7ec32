"""Texts of the main window's connection notices and of the parameter read's own
failure texts (the network addresses and the paper width).
Order of each list: zh-CN, zh-TW, en, es, fr, ja, pt-BR, ru."""

WINDOWS_TEXTS = {
    # the connected printer named another model than the one chosen
    "Lang_Connect_OtherModel": [
        "打印机报告的型号是 %1，而不是所选的 %2。",
        "印表機回報的型號是 %1，而不是所選的 %2。",
        "The printer reports model %1, not the chosen %2.",
        "La impresora indica el modelo %1, no el elegido %2.",
        "L'imprimante indique le modèle %1, et non le modèle choisi %2.",
        "プリンターの機種は %1 です。選択した %2 ではありません。",
        "A impressora informa o modelo %1, não o escolhido %2.",
        "Принтер сообщает модель %1, а не выбранную %2.",
    ],
    # a network address that the printer did not give; {0} is the field's name
    "Lang_All_00010011_11": [
        "读取{0}失败。",
        "讀取{0}失敗。",
        "Could not read the {0}.",
        "No se pudo leer {0}.",
        "Impossible de lire {0}.",
        "{0}を読み取れませんでした。",
        "Não foi possível ler {0}.",
        "Не удалось прочитать {0}.",
    ],
    "Lang_All_00210127_11": ["IP地址", "IP位址", "IP address", "la dirección IP", "l'adresse IP", "IPアドレス",
                             "o endereço IP", "IP-адрес"],
    "Lang_All_00210127_12": ["子网掩码", "子網路遮罩", "subnet mask", "la máscara de subred",
                             "le masque de sous-réseau", "サブネットマスク", "a máscara de sub-rede",
                             "маску подсети"],
    "Lang_All_00210127_13": ["默认网关", "預設閘道", "default gateway", "la puerta de enlace predeterminada",
                             "la passerelle par défaut", "デフォルトゲートウェイ", "o gateway padrão",
                             "основной шлюз"],
    "Lang_ReadPaperWidthFail": [
        "读取纸张宽度失败。",
        "讀取紙張寬度失敗。",
        "Could not read the paper width.",
        "No se pudo leer el ancho del papel.",
        "Impossible de lire la largeur du papier.",
        "用紙幅を読み取れませんでした。",
        "Não foi possível ler a largura do papel.",
        "Не удалось прочитать ширину бумаги.",
    ],
}
