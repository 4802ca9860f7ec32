"""Texts of the port group, the serial, parallel and network port dialogs and the
question about the previous run's connection.
Order of each list: zh-CN, zh-TW, en, es, fr, ja, pt-BR, ru."""

PORT_TEXTS = {
    # serial port dialog
    "FormCOM_Caption": ["串口设置", "序列埠設定", "Serial port settings", "Configuración del puerto serie",
                        "Paramètres du port série", "シリアルポート設定", "Configurações da porta serial",
                        "Настройки последовательного порта"],
    "FormCOM_lblComNO": ["端口：", "連接埠：", "Port:", "Puerto:", "Port :", "ポート：", "Porta:", "Порт:"],
    "lblBaudRate": ["波特率：", "鮑率：", "Baud rate:", "Velocidad en baudios:", "Débit en bauds :", "ボーレート：",
                    "Taxa de transmissão:", "Скорость (бод):"],
    "lblDataBits": ["数据位：", "資料位元：", "Data bits:", "Bits de datos:", "Bits de données :", "データビット：",
                    "Bits de dados:", "Биты данных:"],
    "lblParity": ["校验位：", "同位檢查：", "Parity:", "Paridad:", "Parité :", "パリティ：", "Paridade:", "Чётность:"],
    "lblStopBits": ["停止位：", "停止位元：", "Stop bits:", "Bits de parada:", "Bits d'arrêt :", "ストップビット：",
                    "Bits de parada:", "Стоповые биты:"],
    "FormCOM_lblFlowControl": ["流控：", "流量控制：", "Flow control:", "Control de flujo:", "Contrôle de flux :",
                               "フロー制御：", "Controle de fluxo:", "Управление потоком:"],
    "FormCOM_btnOK": ["确定", "確定", "OK", "Aceptar", "OK", "OK", "OK", "ОК"],
    "FormCOM_btnCancel": ["取消", "取消", "Cancel", "Cancelar", "Annuler", "キャンセル", "Cancelar", "Отмена"],
    "FormCOM_lblDevicePresent": ["设备：%1（本机已连接）", "裝置：%1（本機已連接）", "Device: %1 (present on this computer)",
                                 "Dispositivo: %1 (presente en este equipo)",
                                 "Périphérique : %1 (présent sur cet ordinateur)",
                                 "デバイス：%1（このコンピューターにあります）",
                                 "Dispositivo: %1 (presente neste computador)",
                                 "Устройство: %1 (есть на этом компьютере)"],
    "FormCOM_lblDeviceMissing": ["设备：%1（本机未找到）", "裝置：%1（本機未找到）",
                                 "Device: %1 (not found on this computer)",
                                 "Dispositivo: %1 (no encontrado en este equipo)",
                                 "Périphérique : %1 (introuvable sur cet ordinateur)",
                                 "デバイス：%1（このコンピューターにはありません）",
                                 "Dispositivo: %1 (não encontrado neste computador)",
                                 "Устройство: %1 (не найдено на этом компьютере)"],
    # parallel and network dialogs
    "FormLPT_Caption": ["LPT设置", "LPT設定", "Parallel port settings", "Configuración del puerto paralelo",
                        "Paramètres du port parallèle", "パラレルポート設定", "Configurações da porta paralela",
                        "Настройки параллельного порта"],
    "FormETH_Caption": ["TCP/IP 设置", "TCP/IP 設定", "TCP/IP settings", "Configuración TCP/IP", "Paramètres TCP/IP",
                        "TCP/IP 設定", "Configurações TCP/IP", "Настройки TCP/IP"],
    "lblIP": ["IP 地址：", "IP 位址：", "IP address:", "Dirección IP:", "Adresse IP :", "IP アドレス：", "Endereço IP:",
              "IP-адрес:"],
    "FormETH_lblPort": ["端口号：", "連接埠號：", "Port number:", "Número de puerto:", "Numéro de port :", "ポート番号：",
                        "Número da porta:", "Номер порта:"],
    # the USB choice in the port group
    "Lang_Port_UsbPrinterFound": ["USB 打印机：%1", "USB 印表機：%1", "USB printer: %1", "Impresora USB: %1",
                                  "Imprimante USB : %1", "USB プリンター：%1", "Impressora USB: %1", "USB-принтер: %1"],
    "Lang_Port_UsbPrinterNone": ["未找到 USB 打印机", "未找到 USB 印表機", "No USB printer found",
                                 "No se encontró ninguna impresora USB", "Aucune imprimante USB trouvée",
                                 "USB プリンターが見つかりません", "Nenhuma impressora USB encontrada",
                                 "USB-принтер не найден"],
    # the previous run's connection
    "Lang_All_00210219_11": ["上次运行时，程序在读取打印机名称时中断。", "上次執行時，程式在讀取印表機名稱時中斷。",
                             "Last time, the program stopped while it was reading the printer's name.",
                             "La última vez, el programa se detuvo mientras leía el nombre de la impresora.",
                             "La dernière fois, le programme s'est arrêté pendant la lecture du nom de l'imprimante.",
                             "前回、プリンター名の読み取り中にプログラムが停止しました。",
                             "Da última vez, o programa parou enquanto lia o nome da impressora.",
                             "В прошлый раз программа остановилась при чтении имени принтера."],
    "Lang_All_00210219_12": ["打印机可能未连接，或端口设置与打印机不符。", "印表機可能未連接，或連接埠設定與印表機不符。",
                             "The printer may not be connected, or the port settings may not match it.",
                             "Puede que la impresora no esté conectada o que la configuración del puerto no coincida.",
                             "L'imprimante n'est peut-être pas connectée, ou les paramètres du port ne lui "
                             "correspondent pas.",
                             "プリンターが接続されていないか、ポート設定がプリンターと合っていない可能性があります。",
                             "A impressora pode não estar conectada, ou as configurações da porta podem não "
                             "corresponder a ela.",
                             "Возможно, принтер не подключён или настройки порта ему не соответствуют."],
    "Lang_All_00210219_13": ["上次运行时，程序在打开打印机端口时中断，或端口未能打开。",
                             "上次執行時，程式在開啟印表機連接埠時中斷，或連接埠未能開啟。",
                             "Last time, the program stopped while it was opening the printer's port, or the port "
                             "could not be opened.",
                             "La última vez, el programa se detuvo mientras abría el puerto de la impresora, o no se "
                             "pudo abrir el puerto.",
                             "La dernière fois, le programme s'est arrêté pendant l'ouverture du port de "
                             "l'imprimante, ou le port n'a pas pu être ouvert.",
                             "前回、プリンターのポートを開いている途中でプログラムが停止したか、ポートを開けませんでした。",
                             "Da última vez, o programa parou enquanto abria a porta da impressora, ou a porta não "
                             "pôde ser aberta.",
                             "В прошлый раз программа остановилась при открытии порта принтера, или порт не удалось "
                             "открыть."],
    "Lang_All_00210219_14": ["按“确定”：本次运行不再自动连接打印机，请先选择端口和型号再操作。",
                             "按「確定」：本次執行不再自動連接印表機，請先選擇連接埠和機型再操作。",
                             "OK: do not connect to the printer automatically this time. Choose the port and the "
                             "model first.",
                             "Aceptar: no conectar automáticamente con la impresora esta vez. Elija primero el puerto "
                             "y el modelo.",
                             "OK : ne pas se connecter automatiquement à l'imprimante cette fois-ci. Choisissez "
                             "d'abord le port et le modèle.",
                             "OK：今回はプリンターに自動接続しません。先にポートと機種を選んでください。",
                             "OK: não conectar automaticamente à impressora desta vez. Escolha primeiro a porta e o "
                             "modelo.",
                             "ОК: в этот раз не подключаться к принтеру автоматически. Сначала выберите порт и "
                             "модель."],
    "Lang_All_00210219_15": ["按“取消”：照常自动连接。", "按「取消」：照常自動連接。",
                             "Cancel: connect automatically as usual.",
                             "Cancelar: conectar automáticamente como de costumbre.",
                             "Annuler : se connecter automatiquement comme d'habitude.",
                             "キャンセル：いつもどおり自動接続します。",
                             "Cancelar: conectar automaticamente como de costume.",
                             "Отмена: подключаться автоматически, как обычно."],
}
