<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DeviceInfo</name>
    <message>
        <source>model %1</source>
        <translation>modelo %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>safety %1</source>
        <translation>norma de seguridad %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No answer from slave %1 at %2 baud. Check the slave address, the baud rate and the A/B wiring.</source>
        <translation>El esclavo %1 no responde a %2 baudios. Compruebe la dirección de esclavo, la velocidad en baudios y el cableado A/B.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Ask your administrator for access to it, then log out and log in again.</source>
        <translation>Acceso denegado a %1. Pida acceso a su administrador y luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Permission denied on %1: only root may open it. Unplug the adapter and plug it in again, or ask your administrator for access.</source>
        <translation>Acceso denegado a %1: solo root puede abrirlo. Desconecte el adaptador y vuelva a conectarlo, o pida acceso a su administrador.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Acceso denegado a %1. Añada su usuario al grupo %2 (sudo usermod -aG %2 $USER) y luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>%1 is not there any more. Plug the adapter in and press Refresh.</source>
        <translation>%1 ya no está. Conecte el adaptador y pulse «Actualizar».</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in and check the port&apos;s name.</source>
        <translation>%1 no está. Conecte el adaptador y compruebe el nombre del puerto.</translation>
    </message>
    <message>
        <source>Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination.</source>
        <translation>Respuesta ilegible (CRC erróneo). Velocidad en baudios incorrecta, o una línea con ruido sin terminación.</translation>
    </message>
    <message>
        <source>Unexpected reply from slave %1. Check that no other device uses this address and that only one master is on the line.</source>
        <translation>Respuesta inesperada del esclavo %1. Compruebe que ningún otro equipo usa esta dirección y que solo hay un maestro en la línea.</translation>
    </message>
    <message>
        <source>Adapter unplugged. Disconnected.</source>
        <translation>Adaptador desconectado. Conexión cerrada.</translation>
    </message>
    <message>
        <source>%1. Check the connection settings.</source>
        <translation>%1. Compruebe los ajustes de conexión.</translation>
    </message>
    <message>
        <source>Link to %1 failed: %2. Disconnected.</source>
        <translation>Falló el enlace por %1: %2. Conexión cerrada.</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 está en uso por otro programa</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: unknown error</source>
        <translation>No se puede abrir %1 a %2 baudios: error desconocido</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: %3</source>
        <translation>No se puede abrir %1 a %2 baudios: %3</translation>
    </message>
    <message>
        <source>Exception %1 (%2) from slave %3 at %4</source>
        <translation>Excepción %1 (%2) del esclavo %3 en %4</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes what it sends; echo removed</source>
        <translation>Conectado a %1 a %2 baudios, esclavo %3 (G%4); el adaptador devuelve lo que envía; eco eliminado</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4)</source>
        <translation>Conectado a %1 a %2 baudios, esclavo %3 (G%4)</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2 in %3 s…</source>
        <translation>Reconexión a %1 baudios, esclavo %2 en %3 s…</translation>
    </message>
    <message>
        <source>No serial port found. Plug in the RS-485 adapter; the list updates by itself.</source>
        <translation>No se ha encontrado ningún puerto serie. Conecte el adaptador RS-485; la lista se actualiza sola.</translation>
    </message>
    <message>
        <source>No serial port found. Plug the adapter in and press Refresh.</source>
        <translation>No se ha encontrado ningún puerto serie. Conecte el adaptador y pulse «Actualizar».</translation>
    </message>
    <message>
        <source>Slave address &apos;%1&apos; is not a number from %2 to %3. Enter the inverter&apos;s Modbus address.</source>
        <translation>La dirección de esclavo «%1» no es un número de %2 a %3. Introduzca la dirección Modbus del inversor.</translation>
    </message>
    <message>
        <source>Connecting to %1 at %2 baud, slave %3…</source>
        <translation>Conectando con %1 a %2 baudios, esclavo %3…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Conexión cerrada.</translation>
    </message>
    <message>
        <source>Slave %1 rejected the new slave address and baud rate; it keeps its current ones.</source>
        <translation>El esclavo %1 rechazó la nueva dirección de esclavo y la nueva velocidad en baudios; mantiene las actuales.</translation>
    </message>
    <message>
        <source>Slave %1 did not switch to G%2 (%3). Disconnected.</source>
        <translation>El esclavo %1 no cambió a G%2 (%3). Conexión cerrada.</translation>
    </message>
    <message>
        <source>Switched the inverter to G4. Disconnected; this window works with G3 only.</source>
        <translation>Inversor cambiado a G4. Conexión cerrada; esta ventana solo funciona con G3.</translation>
    </message>
    <message>
        <source>The exchange with slave %1 was cut short: %2.</source>
        <translation>El intercambio con el esclavo %1 se interrumpió: %2.</translation>
    </message>
    <message>
        <source>The write to slave %1 was cut short: %2.</source>
        <translation>La escritura al esclavo %1 se interrumpió: %2.</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>excepción %1: %2</translation>
    </message>
    <message>
        <source>Slave %1 stopped answering. Check that the inverter is on and the cable is plugged in, then press Connect.</source>
        <translation>El esclavo %1 ha dejado de responder. Compruebe que el inversor está encendido y el cable conectado y pulse Conectar.</translation>
    </message>
    <message>
        <source>The gateway&apos;s name in %1 does not resolve. Check the name, or type the gateway&apos;s IP address.</source>
        <translation>El nombre de la pasarela en %1 no se resuelve. Compruebe el nombre o escriba la dirección IP de la pasarela.</translation>
    </message>
    <message>
        <source>Cannot reach the gateway at %1 (%2). Check its address and port, that it is on, and that this PC is on its network.</source>
        <translation>No se puede alcanzar la pasarela %1 (%2). Compruebe su dirección y puerto, que esté encendida y que este PC esté en su red.</translation>
    </message>
    <message>
        <source>The network connection to %1 was lost. Check the network and the gateway, then connect again.</source>
        <translation>Se perdió la conexión de red con %1. Compruebe la red y la pasarela y vuelva a conectar.</translation>
    </message>
    <message>
        <source>The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC 2217 on its port, or use tcp:// and set its baud rate there.</source>
        <translation>La pasarela %1 responde por Telnet pero no con RFC 2217. Active RFC 2217 en su puerto, o use tcp:// y ajuste allí la velocidad.</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>&apos;%1&apos; is no date; type it as YYYY-MM-DD.</source>
        <translation>«%1» no es una fecha; escríbala como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>the year %1 is outside 2000 to 2099.</source>
        <translation>el año %1 no está entre 2000 y 2099.</translation>
    </message>
    <message>
        <source>the month %1 is outside 1 to 12.</source>
        <translation>el mes %1 no está entre 1 y 12.</translation>
    </message>
    <message>
        <source>%1-%2 has no day %3.</source>
        <translation>%1-%2 no tiene día %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time; type it as hh:mm:ss.</source>
        <translation>«%1» no es una hora; escríbala como hh:mm:ss.</translation>
    </message>
    <message>
        <source>%1 is outside 00:00:00 to 23:59:59.</source>
        <translation>%1 no está entre 00:00:00 y 23:59:59.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a comma and a point; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>«%1» tiene una coma y un punto; escriba el número con un solo separador decimal, p. ej. 55,5 o 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than one comma; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>«%1» tiene más de una coma; escriba el número con un solo separador decimal, p. ej. 55,5 o 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be %2 or %3; type it without the comma, or with a point.</source>
        <translation>«%1» puede ser %2 o %3; escriba el número sin la coma, o con un punto.</translation>
    </message>
    <message>
        <source>%1 is below the lowest address %2; type one from %3 to %4.</source>
        <translation>%1 es menor que la dirección más baja, %2; escriba una de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 is above the highest address %2; type one from %3 to %4.</source>
        <translation>%1 es mayor que la dirección más alta, %2; escriba una de %3 a %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range; type one from %2.</source>
        <translation>«%1» está fuera de rango; escriba un valor de %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number; type one from %2.</source>
        <translation>«%1» no es un número; escriba un valor de %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number; type 0 to %2.</source>
        <translation>«%1» no es un número entero; escriba de 0 a %2.</translation>
    </message>
    <message>
        <source>%1 does not fit a register; type 0 to %2.</source>
        <translation>%1 no cabe en un registro; escriba de 0 a %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no country code; pick one, or type ccc-nnn with both from 0 to 255.</source>
        <translation>«%1» no es un código de país; elija uno, o escriba ccc-nnn, ambos de 0 a 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no slave address; type one from 1 to 247.</source>
        <translation>«%1» no es una dirección de esclavo; escriba una de 1 a 247.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no baud rate the inverter knows; choose one from the list.</source>
        <translation>«%1» no es una velocidad en baudios que el inversor conozca; elija una de la lista.</translation>
    </message>
    <message>
        <source>this computer&apos;s clock is outside 2000 to 2099; type the date and the time.</source>
        <translation>el reloj de este ordenador no está entre 2000 y 2099; escriba la fecha y la hora.</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock has not been read; type the date and the time, or press Read first.</source>
        <translation>el reloj del inversor no se ha leído; escriba la fecha y la hora, o pulse antes «Leer».</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock reads an impossible date or time; type the date and the time.</source>
        <translation>el reloj del inversor marca una fecha u hora imposible; escriba la fecha y la hora.</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; is too long for a value; type at most %2 characters.</source>
        <translation>&apos;%1…&apos; es demasiado largo para un valor; escriba como máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWindow</name>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Port: %1    Baudrate: %2    Slave: %3</source>
        <translation>Puerto: %1    Baudios: %2    Esclavo: %3</translation>
    </message>
    <message>
        <source>The main window&apos;s port, baud rate and slave address. Change them there.</source>
        <translation>El puerto, la velocidad en baudios y la dirección de esclavo de la ventana principal. Cámbielos allí.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Archivo de firmware</translation>
    </message>
    <message>
        <source>The .vexa image to send. Type or paste its path, or choose it with Browse…. It is checked when you press Start Update.</source>
        <translation>La imagen .vexa que se enviará. Escriba o pegue su ruta, o elíjala con «Examinar…». Se comprueba al pulsar «Iniciar actualización».</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Transferencia rápida</translation>
    </message>
    <message>
        <source>Send each block as soon as the inverter confirms the one before, instead of after a fixed wait.
Much quicker on a good line. When a block goes unconfirmed the pace slows down by itself,
down to the standard pace. Leave it off if you are not sure.</source>
        <translation>Envía cada bloque en cuanto el inversor confirma el anterior, en lugar de tras una espera fija.
Mucho más rápido en una buena línea. Si un bloque queda sin confirmar, el ritmo se reduce por sí solo,
hasta el ritmo estándar. Déjelo desactivado si no está seguro.</translation>
    </message>
    <message>
        <source>Firmware File  (.vexa)</source>
        <translation>Archivo de firmware  (.vexa)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Checks the image and asks you to confirm before anything is sent to the inverter.</source>
        <translation>Comprueba la imagen y le pide confirmación antes de enviar nada al inversor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops the transfer before its next block. Start the update again later: the inverter resumes where it stopped.</source>
        <translation>Detiene la transferencia antes del bloque siguiente. Vuelva a iniciar la actualización más tarde: el inversor continúa donde se detuvo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Seleccionar archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.vexa);;All files (*.*)</source>
        <translation>Archivos de firmware (*.vexa);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>Please select a .vexa firmware file.</source>
        <translation>Seleccione un archivo de firmware .vexa.</translation>
    </message>
    <message>
        <source>Image not usable</source>
        <translation>Imagen no utilizable</translation>
    </message>
    <message>
        <source>Start the update?</source>
        <translation>¿Iniciar la actualización?</translation>
    </message>
    <message>
        <source>Cancellation requested…</source>
        <translation>Cancelación solicitada…</translation>
    </message>
    <message>
        <source>Update running</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>A firmware update is running. Stop it and close?</source>
        <translation>Hay una actualización de firmware en curso. ¿Detenerla y cerrar?</translation>
    </message>
    <message>
        <source>What to do: %1</source>
        <translation>Qué hacer: %1</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>Error al %p%</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Actualización fallida</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>La actualización de firmware ha fallado.</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer again: asking for its identification every %1 s, for at most %2 s…</source>
        <translation>Esperando a que el inversor vuelva a responder: se pide su identificación cada %1 s, durante %2 s como máximo…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer…</source>
        <translation>Esperando la respuesta del inversor…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer… %1 s</source>
        <translation>Esperando la respuesta del inversor… %1 s</translation>
    </message>
    <message>
        <source>The inverter answers again: %1</source>
        <translation>El inversor vuelve a responder: %1</translation>
    </message>
    <message>
        <source>The inverter has not answered within %1 s. Check its power and the line.</source>
        <translation>El inversor no ha respondido en %1 s. Compruebe su alimentación y la línea.</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>The update is done. To update again, close this window and use Update Firmware.</source>
        <translation>La actualización ha terminado. Para actualizar de nuevo, cierre esta ventana y use «Actualizar firmware».</translation>
    </message>
    <message>
        <source>Versions before → after:</source>
        <translation>Versiones antes → después:</translation>
    </message>
    <message>
        <source>The main window connects to the inverter again.</source>
        <translation>La ventana principal vuelve a conectarse al inversor.</translation>
    </message>
    <message>
        <source>Firmware update finished.</source>
        <translation>Actualización de firmware terminada.</translation>
    </message>
    <message>
        <source>Cancelled at %p%</source>
        <translation>Cancelada al %p%</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Actualización cancelada</translation>
    </message>
    <message>
        <source>The firmware update was cancelled.</source>
        <translation>La actualización del firmware se ha cancelado.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Finished, versions differ</source>
        <translation>Terminada, versiones distintas</translation>
    </message>
    <message>
        <source>Update finished with a warning</source>
        <translation>Actualización terminada con un aviso</translation>
    </message>
    <message>
        <source>Firmware update finished, but the inverter does not run the image&apos;s versions.</source>
        <translation>La actualización del firmware ha terminado, pero el inversor no ejecuta las versiones de la imagen.</translation>
    </message>
    <message>
        <source>The inverter has not answered yet. Check its power and the line; when you close this window, the main window tries to connect.</source>
        <translation>El inversor aún no ha respondido. Compruebe su alimentación y la línea; al cerrar esta ventana, la ventana principal intenta conectarse.</translation>
    </message>
    <message>
        <source>The inverter restarted in Modbus G4. This application only works with G3. Switch it to G3 now? The main window then connects and reads it again.</source>
        <translation>El inversor se ha reiniciado en Modbus G4. Esta aplicación solo funciona con G3. ¿Cambiarlo a G3 ahora? La ventana principal se conecta entonces y lo vuelve a leer.</translation>
    </message>
    <message>
        <source>The main window switches the inverter to G3 and reads it again.</source>
        <translation>La ventana principal cambia el inversor a G3 y lo vuelve a leer.</translation>
    </message>
    <message>
        <source>The inverter stays in G4. The main window connects to it again.</source>
        <translation>El inversor se queda en G4. La ventana principal se vuelve a conectar a él.</translation>
    </message>
</context>
<context>
    <name>ImageProblem</name>
    <message>
        <source>{} is no firmware image. Give a .vexa file.</source>
        <translation>{} no es una imagen de firmware. Indique un archivo .vexa.</translation>
    </message>
    <message>
        <source>Cannot find the image {}. Check the path.</source>
        <translation>No se encuentra la imagen {}. Compruebe la ruta.</translation>
    </message>
    <message>
        <source>Cannot read the image {}. Check its permissions.</source>
        <translation>No se puede leer la imagen {}. Compruebe sus permisos.</translation>
    </message>
    <message>
        <source>The image {} is empty. Take the file again.</source>
        <translation>La imagen {} está vacía. Vuelva a obtener el archivo.</translation>
    </message>
    <message>
        <source>The image {} is larger than the {} bytes an update can carry. Check that it is a firmware image.</source>
        <translation>La imagen {} supera los {} bytes que puede transportar una actualización. Compruebe que es una imagen de firmware.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>From the next start the window follows the system&apos;s language.</source>
        <translation>A partir del próximo inicio, la ventana sigue el idioma del sistema.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Idioma elegido: %1. Se aplica a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
</context>
<context>
    <name>LogKind</name>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>frame out</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>frame in</source>
        <translation>recibida</translation>
    </message>
    <message>
        <source>echo</source>
        <translation>eco</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>traza</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open settings…</source>
        <translation>Abrir ajustes…</translation>
    </message>
    <message>
        <source>Save settings…</source>
        <translation>Guardar ajustes…</translation>
    </message>
    <message>
        <source>Service report…</source>
        <translation>Informe de servicio…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Poner la hora del PC</translation>
    </message>
    <message>
        <source>Update firmware…</source>
        <translation>Actualizar firmware…</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Cambiar a G4</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Commission…</source>
        <translation>Puesta en marcha…</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>Sync history with server</source>
        <translation>Sincronizar el historial con el servidor</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>About Lintaro</source>
        <translation>Acerca de Lintaro</translation>
    </message>
    <message>
        <source>Lintaro guide</source>
        <translation>Guía de Lintaro</translation>
    </message>
    <message>
        <source>Lintaro %1
Configures grid-connected solar inverters over RS-485 (Modbus RTU) and updates their firmware.</source>
        <translation>Lintaro %1
Configura inversores solares conectados a red por RS-485 (Modbus RTU) y actualiza su firmware.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Inverter</source>
        <translation>&amp;Inversor</translation>
    </message>
    <message>
        <source>&amp;Plant</source>
        <translation>I&amp;nstalación</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Scan for inverters: ports, baud rates and slave addresses</source>
        <translation>Buscar inversores: puertos, velocidades en baudios y direcciones de esclavo</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Connection baud rate</source>
        <translation>Velocidad en baudios de la conexión</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Dirección de esclavo</translation>
    </message>
    <message>
        <source>Connection slave address</source>
        <translation>Dirección de esclavo de la conexión</translation>
    </message>
    <message>
        <source>Port %1 is no longer listed. Plug the adapter back in.</source>
        <translation>El puerto %1 ya no aparece. Vuelva a conectar el adaptador.</translation>
    </message>
    <message>
        <source>1 changed row is not written to the inverter yet.</source>
        <translation>1 fila modificada aún no está escrita en el inversor.</translation>
    </message>
    <message>
        <source>%1 changed rows are not written to the inverter yet.</source>
        <translation>%1 filas modificadas aún no están escritas en el inversor.</translation>
    </message>
    <message>
        <source>Write them before closing?</source>
        <translation>¿Escribirlas antes de cerrar?</translation>
    </message>
    <message>
        <source>Connect and write them, or close without writing.</source>
        <translation>Conéctese y escríbalas, o cierre sin escribir.</translation>
    </message>
    <message>
        <source>Lintaro</source>
        <translation>Lintaro</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Messages and traffic on the line</source>
        <translation>Mensajes y tráfico en la línea</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>This application only works with Modbus G3, do you want to switch versions?</source>
        <translation>Este programa solo funciona con Modbus G3. ¿Desea cambiar de versión?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>This application cannot be used in G4. Do you want to switch versions?
The connection will be closed.</source>
        <translation>Este programa no se puede usar en G4. ¿Desea cambiar de versión?
La conexión se cerrará.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Ningún puerto</translation>
    </message>
    <message>
        <source>Please select a serial port first.</source>
        <translation>Elija primero un puerto serie.</translation>
    </message>
    <message>
        <source>Invalid slave address</source>
        <translation>Dirección de esclavo no válida</translation>
    </message>
    <message>
        <source>Please enter the slave address as a whole number.</source>
        <translation>Introduzca la dirección de esclavo como número entero.</translation>
    </message>
    <message>
        <source>Invalid baud rate</source>
        <translation>Velocidad en baudios no válida</translation>
    </message>
    <message>
        <source>Please choose a baud rate from the list.</source>
        <translation>Elija una velocidad en baudios de la lista.</translation>
    </message>
    <message>
        <source>The firmware update failed. %1</source>
        <translation>La actualización de firmware ha fallado. %1</translation>
    </message>
    <message>
        <source>No firmware update was run. Press Connect to connect again.</source>
        <translation>No se ha realizado ninguna actualización de firmware. Pulse Conectar para volver a conectarse.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Cambiar a G4</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Register %1 (%2)</source>
        <translation>Registro %1 (%2)</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Poner la hora del PC</translation>
    </message>
    <message>
        <source>Puts this computer&apos;s date and time into the Date and Time rows; they are written with the next Write.</source>
        <translation>Pone la fecha y la hora de este ordenador en las filas Fecha y Hora; se escriben con la próxima escritura.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1 as read</source>
        <translation>%1, valor leído</translation>
    </message>
    <message>
        <source>Changed: written with the next Write. Escape undoes it.</source>
        <translation>Modificado: se escribe con la próxima escritura. Esc lo deshace.</translation>
    </message>
    <message>
        <source>Write (%1)</source>
        <translation>Escribir (%1)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was sent.</source>
        <translation>%1: %2 No se ha enviado nada.</translation>
    </message>
    <message>
        <source>The slave address of the connection panel is no number. Nothing was sent.</source>
        <translation>La dirección de esclavo de la conexión no es un número. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. The tool will reconnect with these settings.</source>
        <translation>El inversor pasará a %1 baudios, esclavo %2. El programa se volverá a conectar con estos ajustes.</translation>
    </message>
    <message>
        <source>Write cancelled: nothing was sent.</source>
        <translation>Escritura cancelada: no se ha enviado nada.</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2.</source>
        <translation>Reconectando a %1 baudios, esclavo %2.</translation>
    </message>
    <message>
        <source>Nothing to write: no row was changed.</source>
        <translation>Nada que escribir: no se ha cambiado ninguna fila.</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>Escrito: %1.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2. Not written: %3. Check the values and write again.</source>
        <translation>Escritas %1 de %2. No escritas: %3. Compruebe los valores y vuelva a escribir.</translation>
    </message>
    <message>
        <source>Lintaro settings (*.json);;All files (*)</source>
        <translation>Ajustes de Lintaro (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connect to the inverter first: the file holds its settings as read.</source>
        <translation>Conéctese primero al inversor: el archivo guarda sus ajustes leídos.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Choose another folder.</source>
        <translation>No se han podido guardar los ajustes en %1: %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Ajustes guardados en %1.</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 rows could not be read and are left out.</source>
        <translation>Ajustes guardados en %1; %2 filas no se han podido leer y se han omitido.</translation>
    </message>
    <message>
        <source>Connect to the inverter first, then open the settings file.</source>
        <translation>Conéctese primero al inversor y después abra el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Settings file refused</source>
        <translation>Archivo de ajustes rechazado</translation>
    </message>
    <message>
        <source>%1 was saved %2. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 se guardó el %2. Marque los ajustes que quiere poner en los campos de escritura; Escribir los envía.</translation>
    </message>
    <message>
        <source>%1 was saved %2 from %3. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 se guardó el %2 desde %3. Marque los ajustes que quiere poner en los campos de escritura; Escribir los envía.</translation>
    </message>
    <message>
        <source>No settings taken from the file.</source>
        <translation>No se ha tomado ningún ajuste del archivo.</translation>
    </message>
    <message>
        <source>%1 settings from %2 are in the write fields. Press Write to send them.</source>
        <translation>%1 ajustes de %2 están en los campos de escritura. Pulse Escribir para enviarlos.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The service report could not be written to %1: %2. Choose another folder.</source>
        <translation>No se ha podido escribir el informe de servicio en %1: %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>Informe no escrito</translation>
    </message>
    <message>
        <source>Service report saved to %1.</source>
        <translation>Informe de servicio guardado en %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>New RS-485 settings</source>
        <translation>Nuevos ajustes RS-485</translation>
    </message>
    <message>
        <source>Write and reconnect</source>
        <translation>Escribir y reconectar</translation>
    </message>
    <message>
        <source>Changes not written</source>
        <translation>Cambios no escritos</translation>
    </message>
    <message>
        <source>Write, then close</source>
        <translation>Escribir y cerrar</translation>
    </message>
    <message>
        <source>Close without writing</source>
        <translation>Cerrar sin escribir</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Dejar la ventana abierta</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>Switching the inverter to G3, as asked after the update…</source>
        <translation>Cambiando el inversor a G3, como se pidió tras la actualización…</translation>
    </message>
    <message>
        <source>Change to G3</source>
        <translation>Cambiar a G3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 can be written now. Press Write to send the changes.</source>
        <translation>%1 ya se puede escribir. Pulse Escribir para enviar los cambios.</translation>
    </message>
    <message>
        <source>A serial port, or a network gateway typed as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Un puerto serie, o una pasarela de red escrita como rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. %3 passes bytes at the gateway&apos;s own rate: set the gateway to %1 baud too, or the tool cannot reach the inverter again.</source>
        <translation>El inversor cambiará a %1 baudios, esclavo %2. %3 pasa los bytes a la velocidad propia de la pasarela: ajuste también la pasarela a %1 baudios, o la herramienta no podrá volver a alcanzar el inversor.</translation>
    </message>
</context>
<context>
    <name>ModbusException</name>
    <message>
        <source>unknown exception</source>
        <translation>excepción desconocida</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>función no válida</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>dirección de datos no válida</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valor de datos no válido</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>fallo del dispositivo</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>confirmación, en proceso</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>dispositivo ocupado</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>error de paridad de memoria</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>ruta de pasarela no disponible</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>el dispositivo de destino tras la pasarela no responde</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv *.txt);;All files (*)</source>
        <translation>Texto separado por tabulaciones (*.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviadas</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traza</translation>
    </message>
    <message>
        <source>Log and traffic</source>
        <translation>Registro y tráfico</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>; %1 older records dropped (the log keeps the last %2)</source>
        <translation>; %1 entradas más antiguas descartadas (el registro guarda las últimas %2)</translation>
    </message>
    <message>
        <source> – paused</source>
        <translation> – en pausa</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Registro no guardado</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Choose another folder and save again.</source>
        <translation>No se pudo escribir %1: %2
Elija otra carpeta y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>OpenSettingsDialog</name>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>En el equipo</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Put into write fields</source>
        <translation>Poner en los campos de escritura</translation>
    </message>
</context>
<context>
    <name>Pickers</name>
    <message>
        <source>(%1 more problems, see the console)</source>
        <translation>(%1 problemas más, consulte la consola)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Country codes</source>
        <translation>Códigos de país</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normativas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minuto:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Segundo:</translation>
    </message>
    <message>
        <source>No value read yet (%1): all flags start clear.</source>
        <translation>Todavía no se ha leído ningún valor (%1): todos los indicadores empiezan desactivados.</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Control de potencia</translation>
    </message>
    <message>
        <source>Choose a country on the left, then its norm.</source>
        <translation>Elija un país a la izquierda y luego su normativa.</translation>
    </message>
    <message>
        <source>The catalogue lists no norm for %1; choose another country.</source>
        <translation>El catálogo no incluye ninguna normativa para %1; elija otro país.</translation>
    </message>
    <message>
        <source>Choose a norm of %1 on the right, then Submit.</source>
        <translation>Elija a la derecha una normativa para %1 y luego Aceptar.</translation>
    </message>
</context>
<context>
    <name>PlantLines</name>
    <message>
        <source>&quot;%1&quot; in the slaves &quot;%2&quot; is no address from 1 to 247. Write e.g. 1,4,7-12.</source>
        <translation>«%1» en los esclavos «%2» no es una dirección de 1 a 247. Escriba p. ej. 1,4,7-12.</translation>
    </message>
    <message>
        <source>The range %1 runs backwards. Write the lower address first.</source>
        <translation>El rango %1 está al revés. Escriba primero la dirección más baja.</translation>
    </message>
    <message>
        <source>Slave %1 is named twice in &quot;%2&quot;. Name each once.</source>
        <translation>El esclavo %1 aparece dos veces en «%2». Indique cada uno una sola vez.</translation>
    </message>
</context>
<context>
    <name>PlantModel</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Esclavo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>The plant&apos;s run ended early: %1. Run the plan again.</source>
        <translation>La ejecución de la instalación terminó antes de tiempo: %1. Ejecute el plan de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlantRun</name>
    <message>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>reading the protocol generation</source>
        <translation>leyendo la generación de protocolo</translation>
    </message>
    <message>
        <source>switching to G3</source>
        <translation>cambiando a G3</translation>
    </message>
    <message>
        <source>comparing settings</source>
        <translation>comparando los ajustes</translation>
    </message>
    <message>
        <source>equal, skipped</source>
        <translation>iguales, omitidos</translation>
    </message>
    <message>
        <source>writing %1 settings</source>
        <translation>escribiendo %1 ajustes</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>ajustando el reloj</translation>
    </message>
    <message>
        <source>set</source>
        <translation>ajustado</translation>
    </message>
    <message>
        <source>versions equal, skipped</source>
        <translation>versiones iguales, omitida</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>updating %1%</source>
        <translation>actualizando %1 %</translation>
    </message>
    <message>
        <source>updating %1%, %2 left</source>
        <translation>actualizando %1 %, quedan %2</translation>
    </message>
    <message>
        <source>identifying after the update</source>
        <translation>identificando tras la actualización</translation>
    </message>
    <message>
        <source>scanning slaves %1 to %2</source>
        <translation>buscando esclavos del %1 al %2</translation>
    </message>
    <message>
        <source>finished, 1 inverter</source>
        <translation>terminado, 1 inversor</translation>
    </message>
    <message>
        <source>finished, %1 inverters</source>
        <translation>terminado, %1 inversores</translation>
    </message>
    <message>
        <source>inverter %1 of %2, slave %3: %4</source>
        <translation>inversor %1 de %2, esclavo %3: %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>no iniciado</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>no solicitado</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>right</source>
        <translation>en hora</translation>
    </message>
    <message>
        <source>%1 s behind</source>
        <translation>%1 s de retraso</translation>
    </message>
    <message>
        <source>%1 s ahead</source>
        <translation>%1 s de adelanto</translation>
    </message>
    <message>
        <source>%1 min %2 s behind</source>
        <translation>%1 min %2 s de retraso</translation>
    </message>
    <message>
        <source>%1 min %2 s ahead</source>
        <translation>%1 min %2 s de adelanto</translation>
    </message>
    <message>
        <source>%1 d %2 h behind</source>
        <translation>%1 d %2 h de retraso</translation>
    </message>
    <message>
        <source>%1 d %2 h ahead</source>
        <translation>%1 d %2 h de adelanto</translation>
    </message>
    <message>
        <source>switched from G4 to G3</source>
        <translation>cambiado de G4 a G3</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>set, was %1</source>
        <translation>ajustado, antes %1</translation>
    </message>
    <message>
        <source>The firmware update failed; its log is in the record. Check the line and run the plan again.</source>
        <translation>La actualización de firmware ha fallado; su registro está en el registro de la instalación. Compruebe la línea y ejecute el plan de nuevo.</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned. Records in %3.</source>
        <translation>%1 de %2 inversores puestos en marcha. Registros en %3.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocidas</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>ninguna indicada</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned, but %3 of the run&apos;s files could not be written (see why above). Records in %4.</source>
        <translation>%1 de %2 inversores puestos en marcha, pero %3 archivos de la ejecución no se pudieron escribir (vea el motivo arriba). Registros en %4.</translation>
    </message>
    <message>
        <source>updated, versions differ</source>
        <translation>actualizado, versiones distintas</translation>
    </message>
    <message>
        <source>Stopped as asked, before the next step. Run the plan again to finish.</source>
        <translation>Detenido como se pidió, antes del paso siguiente. Ejecute el plan de nuevo para terminar.</translation>
    </message>
    <message>
        <source>ended, every inverter failed</source>
        <translation>terminada, todos los inversores fallaron</translation>
    </message>
    <message>
        <source>ended: %1 done, %2 failed</source>
        <translation>terminada: %1 hechos, %2 fallidos</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in, check the line&apos;s port, then run the plan again.</source>
        <translation>%1 no está. Conecte el adaptador, compruebe el puerto de la línea y ejecute el plan de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlantWindow</name>
    <message>
        <source>list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>scan range</source>
        <translation>rango de búsqueda</translation>
    </message>
    <message>
        <source>%1 – choose</source>
        <translation>%1 – elegir</translation>
    </message>
    <message>
        <source>Commission a plant</source>
        <translation>Poner en marcha una instalación</translation>
    </message>
    <message>
        <source>Give the plant&apos;s lines, or open a plan file; Run saves the plan and commissions every inverter.</source>
        <translation>Indique las líneas de la instalación o abra un archivo de plan; «Ejecutar» guarda el plan y pone en marcha cada inversor.</translation>
    </message>
    <message>
        <source>1 inverter found at a second baud rate on a port was left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>Se ha dejado fuera 1 inversor encontrado a una segunda velocidad en un puerto: una línea tiene una sola velocidad. Ajústelo a la velocidad de la línea y añádalo después.</translation>
    </message>
    <message>
        <source>%1 inverters found at a second baud rate on a port were left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>Se han dejado fuera %1 inversores encontrados a una segunda velocidad en un puerto: una línea tiene una sola velocidad. Ajústelos a la velocidad de la línea y añádalos después.</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Inversores</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Open run folder</source>
        <translation>Abrir carpeta de ejecución</translation>
    </message>
    <message>
        <source>Open summary PDF</source>
        <translation>Abrir resumen PDF</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Slaves as</source>
        <translation>Esclavos como</translation>
    </message>
    <message>
        <source>Slaves (e.g. 1-10,12)</source>
        <translation>Esclavos (p. ej. 1-10,12)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Quitar línea</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Archivo de ajustes</translation>
    </message>
    <message>
        <source>Settings (*.json)</source>
        <translation>Ajustes (*.json)</translation>
    </message>
    <message>
        <source>Set clocks from this computer</source>
        <translation>Poner en hora los relojes con este ordenador</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Imagen de firmware</translation>
    </message>
    <message>
        <source>Firmware (*.vexa)</source>
        <translation>Firmware (*.vexa)</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Transferencia rápida</translation>
    </message>
    <message>
        <source>Report folder</source>
        <translation>Carpeta de informes</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Abrir plan…</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Guardar plan…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Abrir plan</translation>
    </message>
    <message>
        <source>Plan (*.json)</source>
        <translation>Plan (*.json)</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Guardar plan</translation>
    </message>
    <message>
        <source>Stopping at the next check point; the records of what was done are written.</source>
        <translation>Deteniendo en el próximo punto de control; se escriben los registros de lo realizado.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: a scan takes one range of addresses, e.g. 1-40.</source>
        <translation>Línea %1: una búsqueda admite un solo rango de direcciones, p. ej. 1-40.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2. Choose another folder.</source>
        <translation>No se pudo guardar el plan en %1: %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Plan saved to %1; lintaro-cli commission runs the same file.</source>
        <translation>Plan guardado en %1; lintaro-cli commission ejecuta el mismo archivo.</translation>
    </message>
    <message>
        <source>Cannot read %1. Check the path and its permissions.</source>
        <translation>No se puede leer %1. Compruebe la ruta y sus permisos.</translation>
    </message>
    <message>
        <source>Plan %1 opened. Run commissions it.</source>
        <translation>Plan %1 abierto. «Ejecutar» lo pone en marcha.</translation>
    </message>
    <message>
        <source>Save the plan to run</source>
        <translation>Guardar el plan que se va a ejecutar</translation>
    </message>
    <message>
        <source>Running. Stop ends every line at its next check point.</source>
        <translation>En curso. «Detener» termina cada línea en su próximo punto de control.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Line %1 (%2): %3</source>
        <translation>Línea %1 (%2): %3</translation>
    </message>
    <message>
        <source>No program here opens folders. The run&apos;s files are in %1.</source>
        <translation>Aquí no hay ningún programa que abra carpetas. Los archivos de la ejecución están en %1.</translation>
    </message>
    <message>
        <source>No PDF viewer is installed. Install one, or copy the summary from %1.</source>
        <translation>No hay ningún visor de PDF instalado. Instale uno o copie el resumen desde %1.</translation>
    </message>
</context>
<context>
    <name>PowerControlFlags</name>
    <message>
        <source>Active power enable</source>
        <translation>Habilitar potencia activa</translation>
    </message>
    <message>
        <source>Reactive power enable</source>
        <translation>Habilitar potencia reactiva</translation>
    </message>
    <message>
        <source>Reactive power mode</source>
        <translation>Modo de potencia reactiva</translation>
    </message>
    <message>
        <source>SVG Enable</source>
        <translation>Habilitar SVG</translation>
    </message>
    <message>
        <source>SVG Reactive mode selection</source>
        <translation>SVG: selección del modo reactivo</translation>
    </message>
    <message>
        <source>SVG Power factor compensation enable</source>
        <translation>SVG: habilitar compensación del factor de potencia</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Night operation enable</source>
        <translation>Habilitar funcionamiento nocturno</translation>
    </message>
    <message>
        <source>none set</source>
        <translation>ninguno activado</translation>
    </message>
</context>
<context>
    <name>RecordModel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Δ ms</source>
        <translation>Δ ms</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>e.g. Solar park Nord, roof B</source>
        <translation>p. ej. parque solar Norte, tejado B</translation>
    </message>
    <message>
        <source>optional, printed on the report</source>
        <translation>opcional, se imprime en el informe</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>%1 s left</source>
        <translation>quedan %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <translation>quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>Find inverters</source>
        <translation>Buscar inversores</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Todos los puertos</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud rates</source>
        <translation>Velocidades (baudios)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Slave addresses</source>
        <translation>Direcciones de esclavo</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Esclavo</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Stops the scan and connects to the selected inverter</source>
        <translation>Detiene la búsqueda y se conecta al inversor seleccionado</translation>
    </message>
    <message>
        <source>Open in plant window…</source>
        <translation>Abrir en la ventana de instalación…</translation>
    </message>
    <message>
        <source>Stops the scan and opens every inverter found in the plant window</source>
        <translation>Detiene la búsqueda y abre todos los inversores encontrados en la ventana de instalación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop here</source>
        <translation>Detener aquí</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Baud rates must be whole numbers separated by commas, e.g. 115200, 9600.</source>
        <translation>Las velocidades deben ser números enteros separados por comas, p. ej. 115200, 9600.</translation>
    </message>
    <message>
        <source>Scanning. Nothing is written to any device.</source>
        <translation>Buscando. No se escribe nada en ningún equipo.</translation>
    </message>
    <message>
        <source>%1 at %2 baud, slave %3 — %4</source>
        <translation>%1 a %2 baudios, esclavo %3 — %4</translation>
    </message>
    <message>
        <source>Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?</source>
        <translation>Han respondido inversores a %1 baudios en %2. La búsqueda espera: ¿detenerse aquí o continuar y probar el resto?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
</context>
<context>
    <name>ScanText</name>
    <message>
        <source>Scan cancelled.</source>
        <translation>Búsqueda cancelada.</translation>
    </message>
    <message>
        <source>Scan done: no inverter answered. Check the wiring (A/B) and the port.</source>
        <translation>Búsqueda terminada: ningún inversor ha respondido. Compruebe el cableado (A/B) y el puerto.</translation>
    </message>
    <message>
        <source>No serial port to scan. Plug in the adapter and press Refresh.</source>
        <translation>No hay ningún puerto serie que explorar. Conecte el adaptador y pulse «Actualizar».</translation>
    </message>
    <message>
        <source>No baud rate to scan. Enter at least one, e.g. 115200.</source>
        <translation>No hay ninguna velocidad que probar. Introduzca al menos una, p. ej. 115200.</translation>
    </message>
    <message>
        <source>A baud rate of 0 cannot be scanned. Enter rates such as 9600 or 115200.</source>
        <translation>No se puede buscar con una velocidad de 0. Introduzca velocidades como 9600 o 115200.</translation>
    </message>
    <message>
        <source>no identification</source>
        <translation>sin identificación</translation>
    </message>
    <message>
        <source>something answers at this baud rate, garbled</source>
        <translation>algo responde a esta velocidad, pero ilegible</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found; the rest was not tried.</source>
        <translation>Búsqueda terminada: %1 equipo(s) encontrado(s); el resto no se probó.</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found.</source>
        <translation>Búsqueda terminada: %1 equipo(s) encontrado(s).</translation>
    </message>
    <message>
        <source>Slave addresses must run from %1 to %2, the first not above the last.</source>
        <translation>Las direcciones de esclavo deben ir de %1 a %2, la primera no mayor que la última.</translation>
    </message>
    <message>
        <source>The scan stopped: %1</source>
        <translation>La búsqueda se detuvo: %1</translation>
    </message>
    <message>
        <source>Port %1 is gone. Plug the adapter back in, then scan again.</source>
        <translation>El puerto %1 ya no está. Vuelva a conectar el adaptador y busque de nuevo.</translation>
    </message>
    <message>
        <source>Port %1 could not be opened and was skipped. Close any program that uses it, then scan again.</source>
        <translation>No se pudo abrir el puerto %1 y se omitió. Cierre cualquier programa que lo use y busque de nuevo.</translation>
    </message>
    <message>
        <source>Answers on %1 at %2 baud come later than a quick sweep waits (a slow device or the adapter&apos;s latency timer): asking the %3 silent address(es) again, more slowly.</source>
        <translation>En %1 a %2 baudios las respuestas llegan más tarde de lo que espera un barrido rápido (un equipo lento o el temporizador de latencia del adaptador): se vuelve a preguntar, más despacio, a las %3 direcciones sin respuesta.</translation>
    </message>
    <message>
        <source>Port %1 stopped working (%2). Check that the adapter is plugged in, then scan again.</source>
        <translation>El puerto %1 dejó de funcionar (%2). Compruebe que el adaptador está conectado y busque de nuevo.</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>excepción %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>valor %1</translation>
    </message>
    <message>
        <source>%1 passes bytes at the gateway&apos;s own rate: the scan can test only that rate, listed as %2 baud. To scan every rate, use rfc2217:// if the gateway offers it.</source>
        <translation>%1 pasa los bytes a la velocidad propia de la pasarela: la búsqueda solo puede probar esa velocidad, indicada como %2 baudios. Para probarlas todas, use rfc2217:// si la pasarela lo ofrece.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Did not finish: the update window was closed while it ran</source>
        <translation>No terminó: la ventana de actualización se cerró mientras se ejecutaba</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>Country code: %1 (%2)</source>
        <translation>Código de país: %1 (%2)</translation>
    </message>
    <message>
        <source>not in the country-code catalogue</source>
        <translation>no figura en el catálogo de códigos de país</translation>
    </message>
    <message>
        <source>No setting changed in this session.</source>
        <translation>Ningún ajuste cambió en esta sesión.</translation>
    </message>
    <message>
        <source>1 setting changed in this session.</source>
        <translation>1 ajuste cambió en esta sesión.</translation>
    </message>
    <message>
        <source>%1 settings changed in this session.</source>
        <translation>%1 ajustes cambiaron en esta sesión.</translation>
    </message>
    <message>
        <source>No settings were read in this session.</source>
        <translation>En esta sesión no se leyó ningún ajuste.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>At connect</source>
        <translation>Al conectar</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Última lectura</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>cambiado</translation>
    </message>
    <message>
        <source>Power control flags: %1</source>
        <translation>Control de potencia: %1</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Tamaño: %1 bytes</translation>
    </message>
    <message>
        <source>CRC-32: %1</source>
        <translation>CRC-32: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Registro de la actualización</translation>
    </message>
    <message>
        <source>Lintaro service report</source>
        <translation>Informe de servicio de Lintaro</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Tool version: Lintaro %1</source>
        <translation>Versión del programa: Lintaro %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Emplazamiento: %1</translation>
    </message>
    <message>
        <source>Technician: %1</source>
        <translation>Técnico: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inversor</translation>
    </message>
    <message>
        <source>Port: %1, %2 baud, slave address %3</source>
        <translation>Puerto: %1, %2 baudios, dirección de esclavo %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Identification: %1</source>
        <translation>Identificación: %1</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>no comunicada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>No firmware update ran in this session.</source>
        <translation>En esta sesión no se realizó ninguna actualización de firmware.</translation>
    </message>
    <message>
        <source>Succeeded, but the inverter does not report the image&apos;s versions</source>
        <translation>Correcta, pero el inversor no informa de las versiones de la imagen</translation>
    </message>
</context>
<context>
    <name>SettingRows</name>
    <message>
        <source>Baud Rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Dirección de esclavo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>Safety regulation version</source>
        <translation>Versión de la normativa de seguridad</translation>
    </message>
    <message>
        <source>Remote on/off</source>
        <translation>Encendido/apagado remoto</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Control de potencia</translation>
    </message>
    <message>
        <source>Active power export limit</source>
        <translation>Limitación de inyección (potencia activa)</translation>
    </message>
    <message>
        <source>Active power import limit</source>
        <translation>Limitación de consumo (potencia activa)</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file is damaged: %1. Save the settings again from an inverter.</source>
        <translation>El archivo de ajustes está dañado: %1. Guarde de nuevo los ajustes desde un inversor.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>%1 has no text &quot;%2&quot;</source>
        <translation>%1 no tiene un texto «%2»</translation>
    </message>
    <message>
        <source>%1 has no whole number &quot;%2&quot;</source>
        <translation>%1 no tiene un número entero «%2»</translation>
    </message>
    <message>
        <source>a register value is missing</source>
        <translation>falta un valor de registro</translation>
    </message>
    <message>
        <source>register value %1 is out of range %2 to %3</source>
        <translation>el valor de registro %1 está fuera del rango de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;identification&quot; is not an object</source>
        <translation>«identification» no es un objeto</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>la identificación</translation>
    </message>
    <message>
        <source>the identification&apos;s &quot;versions&quot; is not an object</source>
        <translation>«versions» de la identificación no es un objeto</translation>
    </message>
    <message>
        <source>a version in the identification is no text</source>
        <translation>una versión de la identificación no es un texto</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>%1 names no setting of this inverter (address &quot;%2&quot;)</source>
        <translation>%1 no designa ningún ajuste de este inversor (dirección «%2»)</translation>
    </message>
    <message>
        <source>%1 has address %2 but the label &quot;%3&quot; instead of &quot;%4&quot;</source>
        <translation>%1 tiene la dirección %2 pero la etiqueta «%3» en lugar de «%4»</translation>
    </message>
    <message>
        <source>%1 (%2) has no list &quot;registers&quot;</source>
        <translation>%1 (%2) no tiene una lista «registers»</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: a register value is not a whole number from 0 to 65535. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) en el archivo: un valor de registro no es un número entero de 0 a 65535. No se ha cambiado nada. Corrija el archivo o guárdelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 (%2) has %3 register values instead of %4</source>
        <translation>%1 (%2) tiene %3 valores de registro en lugar de %4</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: %3. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) en el archivo: %3. No se ha cambiado nada. Corrija el archivo o guárdelo de nuevo.</translation>
    </message>
    <message>
        <source>This JSON file is not a Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Este archivo JSON no es un archivo de ajustes de Lintaro. Elija un archivo creado con «Guardar ajustes…».</translation>
    </message>
    <message>
        <source>This settings file has format version %1; this Lintaro reads format version %2 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Este archivo de ajustes tiene la versión de formato %1; este Lintaro solo lee la versión de formato %2. Ábralo con el Lintaro que lo guardó, o guarde de nuevo los ajustes.</translation>
    </message>
    <message>
        <source>This settings file has format version %1 (saved by Lintaro %2); this Lintaro reads format version %3 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Este archivo de ajustes tiene la versión de formato %1 (guardado por Lintaro %2); este Lintaro solo lee la versión de formato %3. Ábralo con el Lintaro que lo guardó, o guarde de nuevo los ajustes.</translation>
    </message>
    <message>
        <source>it has no object &quot;connection&quot;</source>
        <translation>el archivo no tiene un objeto «connection»</translation>
    </message>
    <message>
        <source>the connection</source>
        <translation>la conexión</translation>
    </message>
    <message>
        <source>it has no list &quot;rows&quot;</source>
        <translation>el archivo no tiene una lista «rows»</translation>
    </message>
    <message>
        <source>%1 (%2) is in it twice</source>
        <translation>%1 (%2) aparece dos veces</translation>
    </message>
    <message>
        <source>it holds no settings</source>
        <translation>no contiene ajustes</translation>
    </message>
    <message>
        <source>The settings file is empty. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>El archivo de ajustes está vacío. Elija un archivo creado con «Guardar ajustes…».</translation>
    </message>
    <message>
        <source>The settings file ends too early: it was cut short. Nothing was changed. Save the settings again.</source>
        <translation>El archivo de ajustes termina demasiado pronto: se cortó. No se ha cambiado nada. Guarde de nuevo los ajustes.</translation>
    </message>
    <message>
        <source>The file is not valid JSON (%1 at byte %2), so it is no Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>El archivo no es JSON válido (%1 en el byte %2), así que no es un archivo de ajustes de Lintaro. Elija un archivo creado con «Guardar ajustes…».</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>protocol generation</source>
        <translation>generación del protocolo</translation>
    </message>
    <message>
        <source>generation switch</source>
        <translation>cambio de generación</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>incomplete answer (%1 bytes)</source>
        <translation>respuesta incompleta (%1 bytes)</translation>
    </message>
    <message>
        <source>incomplete request</source>
        <translation>petición incompleta</translation>
    </message>
    <message>
        <source>read holding %1 ×%2</source>
        <translation>lectura de registros %1 ×%2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>escritura %1 = %2</translation>
    </message>
    <message>
        <source>write %1 ×%2</source>
        <translation>escritura %1 ×%2</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>función %1</translation>
    </message>
    <message>
        <source>→ 1 value</source>
        <translation>→ 1 valor</translation>
    </message>
    <message>
        <source>→ %1 values</source>
        <translation>→ %1 valores</translation>
    </message>
    <message>
        <source>→ wrote %1 = %2</source>
        <translation>→ escrito %1 = %2</translation>
    </message>
    <message>
        <source>→ wrote %1 ×%2</source>
        <translation>→ escrito %1 ×%2</translation>
    </message>
    <message>
        <source>→ function %1</source>
        <translation>→ función %1</translation>
    </message>
    <message>
        <source>update: arm</source>
        <translation>actualización: armado</translation>
    </message>
    <message>
        <source>update: announce %1</source>
        <translation>actualización: anuncio de %1</translation>
    </message>
    <message>
        <source>update: data block %1 (%2 bytes)</source>
        <translation>actualización: bloque de datos %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>update: finalize (end marker)</source>
        <translation>actualización: cierre (marca de fin)</translation>
    </message>
    <message>
        <source>update: finalize</source>
        <translation>actualización: cierre</translation>
    </message>
    <message>
        <source>update: start flash</source>
        <translation>actualización: inicio de la programación</translation>
    </message>
    <message>
        <source>update: bitmap query page %1</source>
        <translation>actualización: consulta del mapa de bits, página %1</translation>
    </message>
    <message>
        <source>update: progress query %1/%2</source>
        <translation>actualización: consulta de progreso %1/%2</translation>
    </message>
    <message>
        <source>announce: %1 at offset %2</source>
        <translation>anuncio: %1 en el desplazamiento %2</translation>
    </message>
    <message>
        <source>announce: %1</source>
        <translation>anuncio: %1</translation>
    </message>
    <message>
        <source>ack</source>
        <translation>confirmación</translation>
    </message>
    <message>
        <source>validate: %1</source>
        <translation>validación: %1</translation>
    </message>
    <message>
        <source>start flash ack</source>
        <translation>inicio de programación confirmado</translation>
    </message>
    <message>
        <source>bitmap page %1</source>
        <translation>mapa de bits página %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>progreso %1 %</translation>
    </message>
    <message>
        <source>adapter echo of our request</source>
        <translation>eco de nuestra petición por el adaptador</translation>
    </message>
</context>
<context>
    <name>UpdateAdvice</name>
    <message>
        <source>Choose a readable, non-empty .vexa image and start the update again.</source>
        <translation>Elija una imagen .vexa legible y no vacía e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Close any other program that uses the port, check that the adapter is plugged in, then start the update again.</source>
        <translation>Cierre cualquier otro programa que use el puerto, compruebe que el adaptador está conectado e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Start the update again when you are ready: the inverter resumes from the last block it confirmed.</source>
        <translation>Inicie de nuevo la actualización cuando esté listo: el inversor continúa desde el último bloque que confirmó.</translation>
    </message>
    <message>
        <source>The inverter refused this image: check that it is meant for this inverter model, then start the update again.</source>
        <translation>El inversor rechazó esta imagen: compruebe que está destinada a este modelo de inversor e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Check the cable, the adapter and the inverter&apos;s power, then start the update again to resume where it stopped.</source>
        <translation>Compruebe el cable, el adaptador y la alimentación del inversor e inicie de nuevo la actualización para continuar donde se detuvo.</translation>
    </message>
    <message>
        <source>The inverter was already programming: leave its power on, wait a few minutes, then connect to it and check its versions.</source>
        <translation>El inversor ya estaba programando: déjelo encendido, espere unos minutos, luego conéctese a él y compruebe sus versiones.</translation>
    </message>
    <message>
        <source>Check the slave address and the image&apos;s file name (plain letters and digits), then start the update again.</source>
        <translation>Compruebe la dirección de esclavo y el nombre de archivo de la imagen (solo letras y dígitos) e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Read the last lines of the log, check the line and the inverter&apos;s power, then start the update again.</source>
        <translation>Lea las últimas líneas del registro, compruebe la línea y la alimentación del inversor e inicie de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Check the network and the gateway, then start the update again to resume where it stopped.</source>
        <translation>Compruebe la red y la pasarela y vuelva a iniciar la actualización para reanudarla donde se detuvo.</translation>
    </message>
    <message>
        <source>The inverter found the image it received faulty and did not program it: check the line, then start the update again to resume where it stopped.</source>
        <translation>El inversor encontró defectuosa la imagen recibida y no la programó: compruebe la línea y vuelva a iniciar la actualización para reanudarla donde se detuvo.</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Inverter: not known, the main window was not connected to it. Make sure that slave %1 on %2 is the inverter you mean.</source>
        <translation>Inversor: desconocido, la ventana principal no estaba conectada a él. Asegúrese de que el esclavo %1 en %2 es el inversor que busca.</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modelo no indicado</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Inverter: %1, serial number %2 (slave %3 on %4).</source>
        <translation>Inversor: %1, número de serie %2 (esclavo %3 en %4).</translation>
    </message>
    <message>
        <source>Update this inverter with %1?</source>
        <translation>¿Actualizar este inversor con %1?</translation>
    </message>
    <message>
        <source>Neither the inverter nor the image names its versions.</source>
        <translation>Ni el inversor ni la imagen indican sus versiones.</translation>
    </message>
    <message>
        <source>Versions, inverter → image:</source>
        <translation>Versiones, inversor → imagen:</translation>
    </message>
    <message>
        <source>The inverter is switched to protocol G4 if needed and restarts after the update.</source>
        <translation>El inversor pasa al protocolo G4 si es necesario y se reinicia tras la actualización.</translation>
    </message>
    <message>
        <source>The inverter already runs the image&apos;s versions.</source>
        <translation>El inversor ya ejecuta las versiones de la imagen.</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not reported by the inverter and was not compared.</source>
        <translation>El inversor no informa de %1 y no se ha comparado.</translation>
    </message>
    <message>
        <source>%1 are not reported by the inverter and were not compared.</source>
        <translation>El inversor no informa de %1 y no se han comparado.</translation>
    </message>
    <message>
        <source>%1 %2 (image %3)</source>
        <translation>%1 %2 (imagen %3)</translation>
    </message>
    <message>
        <source>The inverter does not run the image&apos;s versions: %1. Check that the image is meant for this inverter, then update again.</source>
        <translation>El inversor no ejecuta las versiones de la imagen: %1. Compruebe que la imagen es para este inversor y actualice de nuevo.</translation>
    </message>
</context>
<context>
    <name>LastVisit</name>
    <message>
        <source>Last visit %1</source>
        <translation>Última visita %1</translation>
    </message>
    <message>
        <source>Last visit %1; firmware %2</source>
        <translation>Última visita %1; firmware %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2</source>
        <translation>Última visita %1 por %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2; firmware %3</source>
        <translation>Última visita %1 por %2; firmware %3</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>No earlier visit in the history</source>
        <translation>Ninguna visita anterior en el historial</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history was not recorded, since %1</source>
        <translation>El historial no se ha guardado, porque %1</translation>
    </message>
    <message>
        <source>it is locked by another program; close it and try again</source>
        <translation>está bloqueado por otro programa; ciérrelo e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>it cannot be written; check the file&apos;s and its folder&apos;s permissions</source>
        <translation>no se puede escribir; compruebe los permisos del archivo y de su carpeta</translation>
    </message>
    <message>
        <source>the disk is full; free some space</source>
        <translation>el disco está lleno; libere espacio</translation>
    </message>
    <message>
        <source>the file is damaged; move it aside and a new one is made</source>
        <translation>el archivo está dañado; muévalo a otro lugar y se creará uno nuevo</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 no se puede escribir: %2.</translation>
    </message>
    <message>
        <source>The history was not recorded, since the inverter did not give its serial number.</source>
        <translation>El historial no se ha guardado, porque el inversor no ha dado su número de serie.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>History message</source>
        <translation>Mensaje del historial</translation>
    </message>
    <message>
        <source>Search the history</source>
        <translation>Buscar en el historial</translation>
    </message>
    <message>
        <source>Serial number, model or site</source>
        <translation>Número de serie, modelo o emplazamiento</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Inversores</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Última visita</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Earlier visit</source>
        <translation>Visita anterior</translation>
    </message>
    <message>
        <source>Later visit</source>
        <translation>Visita posterior</translation>
    </message>
    <message>
        <source>Changes between the visits</source>
        <translation>Cambios entre las visitas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Exportar a CSV…</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Changes from the visit of</source>
        <translation>Cambios desde la visita del</translation>
    </message>
    <message>
        <source>to that of</source>
        <translation>a la del</translation>
    </message>
    <message>
        <source>Timeline of the inverter chosen</source>
        <translation>Cronología del inversor elegido</translation>
    </message>
    <message>
        <source>No inverter in the history matches. Change the search.</source>
        <translation>Ningún inversor del historial coincide. Cambie la búsqueda.</translation>
    </message>
    <message>
        <source>%1 inverters</source>
        <translation>%1 inversores</translation>
    </message>
    <message>
        <source>identification</source>
        <translation>identificación</translation>
    </message>
    <message>
        <source>settings read</source>
        <translation>ajustes leídos</translation>
    </message>
    <message>
        <source>setting written</source>
        <translation>ajuste escrito</translation>
    </message>
    <message>
        <source>clock set</source>
        <translation>reloj ajustado</translation>
    </message>
    <message>
        <source>generation switched</source>
        <translation>generación cambiada</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>actualización de firmware</translation>
    </message>
    <message>
        <source>commissioning</source>
        <translation>puesta en marcha</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Choose another folder.</source>
        <translation>No se puede escribir %1: %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 eventos escritos en %2</translation>
    </message>
    <message>
        <source>Type the server's address, e.g. postgresql://anna@db.example.com/lintaro, then Sync.</source>
        <translation>Escriba la dirección del servidor, p. ej. postgresql://anna@db.example.com/lintaro, y luego Sincronizar.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <translation>Sincronizando con %1…</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>postgresql://user@host/database</source>
        <translation>postgresql://usuario@host/base_de_datos</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Sync with the server</source>
        <translation>Sincronizar con el servidor</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Progreso de la sincronización</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Fetching events: %1 of %2</source>
        <translation>Recibiendo eventos: %1 de %2</translation>
    </message>
    <message>
        <source>Sending events: %1 of %2</source>
        <translation>Enviando eventos: %1 de %2</translation>
    </message>
    <message>
        <source>The sync did not finish: %1</source>
        <translation>La sincronización no terminó: %1</translation>
    </message>
    <message>
        <source>Synced with %1: %2 events fetched, %3 sent.</source>
        <translation>Sincronizado con %1: %2 eventos recibidos, %3 enviados.</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>[ERROR] unknown error</source>
        <translation>[ERROR] error desconocido</translation>
    </message>
    <message>
        <source>  !! Exception after %1</source>
        <translation>  !! Excepción después de %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Invalid file – need .vexa</source>
        <translation>Archivo no válido – se necesita un archivo .vexa</translation>
    </message>
    <message>
        <source>File        : %1  (%2 bytes)</source>
        <translation>Archivo     : %1  (%2 bytes)</translation>
    </message>
    <message>
        <source>Session ID  : %1  (CRC32-LE)</source>
        <translation>ID de sesión : %1  (CRC32-LE)</translation>
    </message>
    <message>
        <source>Slave addr  : %1   Baudrate: %2</source>
        <translation>Dirección de esclavo : %1   Velocidad: %2 baudios</translation>
    </message>
    <message>
        <source>
Opening %1 @ %2 baud…</source>
        <translation>
Abriendo %1 a %2 baudios…</translation>
    </message>
    <message>
        <source>Cannot open port: %1</source>
        <translation>No se puede abrir el puerto: %1</translation>
    </message>
    <message>
        <source>Port busy – retrying in 1 s…</source>
        <translation>Puerto ocupado – reintentando en 1 s…</translation>
    </message>
    <message>
        <source>
─── G4 mode check ───</source>
        <translation>
─── Comprobación del modo G4 ───</translation>
    </message>
    <message>
        <source>  Could not read mode register – proceeding anyway</source>
        <translation>  No se pudo leer el registro de modo – se continúa de todos modos</translation>
    </message>
    <message>
        <source>  Inverter in G3 – switching to G4…</source>
        <translation>  Inversor en G3 – cambiando a G4…</translation>
    </message>
    <message>
        <source>  Waiting %1 s for comm stack restart…</source>
        <translation>  Esperando %1 s a que se reinicie la comunicación…</translation>
    </message>
    <message>
        <source>  G4 mode set</source>
        <translation>  Modo G4 establecido</translation>
    </message>
    <message>
        <source>  Inverter already in G4 mode</source>
        <translation>  El inversor ya está en modo G4</translation>
    </message>
    <message>
        <source>
─── Device &amp; Firmware Info ───</source>
        <translation>
─── Equipo y firmware ───</translation>
    </message>
    <message>
        <source>  Model  : %1</source>
        <translation>  Modelo : %1</translation>
    </message>
    <message>
        <source>  Serial : %1</source>
        <translation>  N.º de serie : %1</translation>
    </message>
    <message>
        <source>  (no MEI response)</source>
        <translation>  (sin respuesta MEI)</translation>
    </message>
    <message>
        <source>
═══ Phase 1 – ANNOUNCE ═══</source>
        <translation>
═══ Fase 1 – ANNOUNCE ═══</translation>
    </message>
    <message>
        <source>  !! Exception</source>
        <translation>  !! Excepción</translation>
    </message>
    <message>
        <source>  Response: %1</source>
        <translation>  Respuesta: %1</translation>
    </message>
    <message>
        <source>  Breakpoint resume from block %1</source>
        <translation>  Reanudación desde el bloque %1</translation>
    </message>
    <message>
        <source>  Device rejected – aborting.</source>
        <translation>  Rechazado por el equipo – se interrumpe.</translation>
    </message>
    <message>
        <source>
═══ Phase 2 – ARM ═══</source>
        <translation>
═══ Fase 2 – ARM ═══</translation>
    </message>
    <message>
        <source>  Waiting %1 ms…</source>
        <translation>  Esperando %1 ms…</translation>
    </message>
    <message>
        <source>  WARNING: exception after ARM – continuing anyway</source>
        <translation>  ADVERTENCIA: excepción después de ARM – se continúa de todos modos</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks, resume from %2) ═══</source>
        <translation>
═══ Fase 3 – DATA  (%1 bloques, reanudación desde el bloque %2) ═══</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks) ═══</source>
        <translation>
═══ Fase 3 – DATA  (%1 bloques) ═══</translation>
    </message>
    <message>
        <source>  Block %1/%2  %3%  %4 blk/s  ETA %5s</source>
        <translation>  Bloque %1/%2  %3 %  %4 bloques/s  quedan %5 s</translation>
    </message>
    <message>
        <source>  DATA done – %1 blocks in %2s  (%3 blk/s)</source>
        <translation>  DATA terminado – %1 bloques en %2 s  (%3 bloques/s)</translation>
    </message>
    <message>
        <source>  ACK: %1 received, %2 timeouts</source>
        <translation>  ACK: %1 recibidos, %2 tiempos agotados</translation>
    </message>
    <message>
        <source>the last block it confirmed is block %1</source>
        <translation>el último bloque confirmado es el bloque %1</translation>
    </message>
    <message>
        <source>it confirmed no block</source>
        <translation>no confirmó ningún bloque</translation>
    </message>
    <message>
        <source>[ERROR] The device has not answered for %1 s; %2. Check the line and the device&apos;s power, then start the update again: the device resumes from its last confirmed block.</source>
        <translation>[ERROR] El equipo no responde desde hace %1 s; %2. Compruebe la línea y la alimentación del equipo y vuelva a iniciar la actualización: el equipo continúa desde su último bloque confirmado.</translation>
    </message>
    <message>
        <source>
═══ Phase 3b – BITMAP ═══</source>
        <translation>
═══ Fase 3b – BITMAP ═══</translation>
    </message>
    <message>
        <source>  Page %1: no response</source>
        <translation>  Página %1: sin respuesta</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing (last page – not retransmitting)</source>
        <translation>  Página %1/%2: faltan %3 (última página – no se reenvía)</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing</source>
        <translation>  Página %1/%2: faltan %3</translation>
    </message>
    <message>
        <source>  Pass %1: all blocks OK</source>
        <translation>  Pasada %1: todos los bloques correctos</translation>
    </message>
    <message>
        <source>  Pass %1: retransmitting %2 blocks…</source>
        <translation>  Pasada %1: reenviando %2 bloques…</translation>
    </message>
    <message>
        <source>    [%1/%2] block %3  offset 0x%4</source>
        <translation>    [%1/%2] bloque %3  desplazamiento 0x%4</translation>
    </message>
    <message>
        <source>    timeout</source>
        <translation>    tiempo agotado</translation>
    </message>
    <message>
        <source>[ERROR] %1 of %2 blocks were never confirmed by the device – not finalizing. Check the line and the device, then start the update again.</source>
        <translation>[ERROR] El equipo nunca confirmó %1 de %2 bloques – no se finaliza. Compruebe la línea y el equipo y vuelva a iniciar la actualización.</translation>
    </message>
    <message>
        <source>
═══ Phase 4 – FINALIZE ═══</source>
        <translation>
═══ Fase 4 – FINALIZE ═══</translation>
    </message>
    <message>
        <source>  Validate: %1</source>
        <translation>  Validación: %1</translation>
    </message>
    <message>
        <source>
═══ Phase 4b – START FLASH ═══</source>
        <translation>
═══ Fase 4b – START FLASH ═══</translation>
    </message>
    <message>
        <source>  Device ACK&apos;d – programming begun</source>
        <translation>  El equipo confirmó – programación iniciada</translation>
    </message>
    <message>
        <source>  No START FLASH ACK (may still be programming)</source>
        <translation>  Sin confirmación de START FLASH (puede que aún esté programando)</translation>
    </message>
    <message>
        <source>
═══ Phase 5 – FLASH PROGRESS  (max %1s) ═══</source>
        <translation>
═══ Fase 5 – FLASH PROGRESS  (máx. %1 s) ═══</translation>
    </message>
    <message>
        <source>  All components at 100% – rebooting…</source>
        <translation>  Todos los componentes al 100 % – reiniciando…</translation>
    </message>
    <message>
        <source>
Firmware update complete!</source>
        <translation>
¡Actualización de firmware completada!</translation>
    </message>
    <message>
        <source>Inverter is rebooting. Reconnect once it is ready.</source>
        <translation>El inversor se está reiniciando. Vuelva a conectarse cuando esté listo.</translation>
    </message>
    <message>
        <source>[ERROR] The device did not validate the image (%1) – not starting the flash. Check the line, then start the update again to resume it.</source>
        <translation>[ERROR] El dispositivo no validó la imagen (%1): no se inicia la grabación. Compruebe la línea y vuelva a iniciar la actualización para reanudarla.</translation>
    </message>
</context>
</TS>
